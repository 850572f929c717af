#include <QApplication>

#include <gtest/gtest.h>

// GoogleTest cases that need widgets run inside one QApplication; listing the
// cases (as CTest's discovery does) needs none.
int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();
    QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
