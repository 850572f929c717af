// Steps that cannot be completed: a structure beyond the budget, and a step
// whose work runs out of memory. The window says why and stays usable.
#include "wizardharness.h"

#include "structure/jsontreetag.h"
#include "json/samplejson.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QTreeView>

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

namespace jsonvelmora {

namespace {

// Counts down the blocks of tags still allowed to be made; at zero, making the
// next one fails as an exhausted heap would. Negative: no failure. Tags are made
// in blocks, nothing else these steps make has a block's size, and a document
// of several blocks lets the failure land in the middle of a walk.
std::atomic<int> blocksUntilFailure{-1};
constexpr std::size_t kTagBlockBytes = TagList::kElementsPerBlock * sizeof(JsonTreeTag);

}  // namespace
}  // namespace jsonvelmora

void* operator new(std::size_t size)
{
    using jsonvelmora::blocksUntilFailure, jsonvelmora::kTagBlockBytes;
    if (size == kTagBlockBytes && blocksUntilFailure.load() >= 0 && blocksUntilFailure.fetch_sub(1) == 0)
        throw std::bad_alloc();
    if (void* memory = std::malloc(size == 0 ? 1 : size))
        return memory;
    throw std::bad_alloc();
}

// The library's own nothrow form must come from the same heap as the rest.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    return std::malloc(size == 0 ? 1 : size);
}

void operator delete(void* memory) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}

namespace jsonvelmora {

namespace {

// Presses Next with the heap failing at the given tag; the click runs only
// the window's own handler, so the failure lands in the step's work.
void nextFailingAt(WizardHarness& wizard, int allowedBlocks)
{
    blocksUntilFailure = allowedBlocks;
    wizard.find<QAbstractButton>(ObjectName::nextButton)->click();
    blocksUntilFailure = -1;
}

QString shown(const WizardHarness& wizard, const char* label)
{
    const auto* control = wizard.find<QLabel>(label);
    return control->isVisible() ? control->text() : QString();
}

TEST(StepFailures, RefusesNestedRepeatedKeysBeyondTheBudgetAtOnce)
{
    WizardHarness wizard;
    std::string json = "{}";
    for (int i = 0; i < 20; ++i)
        json = R"({"a":)" + json + R"(,"a":{}})";
    ASSERT_LT(json.size(), 300u);
    wizard.setSource(QString::fromStdString(json));
    QElapsedTimer clock;
    clock.start();
    wizard.next();
    EXPECT_LT(clock.elapsed(), 1000) << "refused before anything is built";
    EXPECT_EQ(wizard.step(), WizardStep::Structure);
    EXPECT_EQ(wizard.structure()->model()->rowCount(), 0);
    EXPECT_TRUE(wizard.document().jsonTags.empty());
    EXPECT_EQ(shown(wizard, ObjectName::parseFailureLine),
              "Cannot use this text — the structure would have 2,097,151 nodes, more than the 1,000,000 this tool "
              "builds; repeated keys repeat the members of their first occurrence");
}

// The whole refusal can be read at the window's smallest size, on the
// structure step and back on the source step: it wraps at the label's width.
TEST(StepFailures, ALongRefusalWrapsAtTheWindowsSmallestSize)
{
    WizardHarness wizard;
    wizard.window().resize(wizard.window().minimumSize());
    std::string json = "{}";
    for (int i = 0; i < 20; ++i)
        json = R"({"a":)" + json + R"(,"a":{}})";
    wizard.setSource(QString::fromStdString(json));
    wizard.next();
    for (const char* name : {ObjectName::parseFailureLine, ObjectName::sourceFaultReason}) {
        if (std::string(name) == ObjectName::sourceFaultReason)
            wizard.previous();
        QCoreApplication::processEvents();
        const auto* label = wizard.find<QLabel>(name);
        ASSERT_TRUE(label->isVisible()) << name;
        const QRect room = label->contentsRect();
        const QRect needed =
            label->fontMetrics().boundingRect(QRect(0, 0, room.width(), 100000), Qt::TextWordWrap, label->text());
        EXPECT_GT(label->fontMetrics().horizontalAdvance(label->text()), room.width())
            << name << ": the message is longer than a line";
        EXPECT_LE(needed.height(), room.height()) << name << ": every line of the message is shown";
        EXPECT_LE(label->mapTo(&wizard.window(), label->rect().bottomRight()).x(), wizard.window().width()) << name;
    }
}

// The sample with 900 more members in its first student: the tree then takes
// three blocks of tags, and a failing block can land in the middle of a walk.
QString sampleOfSeveralBlocks()
{
    std::string json(kSampleJSON);
    std::string members;
    for (int i = 0; i < 900; ++i)
        members += "\"f" + std::to_string(i) + "\":" + std::to_string(i) + ",";
    json.insert(json.find(R"({"name":"张三")") + 1, members);
    return QString::fromStdString(json);
}

TEST(StepFailures, AWalkThatRunsOutOfMemoryLeavesAUsableWindow)
{
    WizardHarness wizard;
    wizard.setSource(sampleOfSeveralBlocks());
    for (int allowed : {0, 1, 2}) {
        nextFailingAt(wizard, allowed);
        EXPECT_EQ(shown(wizard, ObjectName::stepFailureLine), "Not enough memory for this step.") << allowed;
        EXPECT_EQ(wizard.structure()->model()->rowCount(), 0) << "a half-built tree is never shown";
        wizard.previous();
        EXPECT_EQ(wizard.step(), WizardStep::Source);
        EXPECT_EQ(shown(wizard, ObjectName::stepFailureLine), "");
    }
    wizard.next();
    ASSERT_GT(wizard.document().jsonTags.size(), 2 * TagList::kElementsPerBlock);
    // The top value's tree is the preview itself; another root is walked again.
    ASSERT_TRUE(wizard.choose(wizard.structure(), "students[]"));
    for (int allowed : {0, 1}) {
        nextFailingAt(wizard, allowed);
        EXPECT_EQ(shown(wizard, ObjectName::stepFailureLine), "Not enough memory for this step.");
        EXPECT_EQ(wizard.step(), WizardStep::Structure) << "the user stays where they were";
        EXPECT_EQ(wizard.selectedStructure()->model()->rowCount(), 0);
        EXPECT_TRUE(wizard.nextEnabled());
    }
    wizard.next();
    EXPECT_EQ(wizard.step(), WizardStep::Naming);
    EXPECT_EQ(shown(wizard, ObjectName::stepFailureLine), "");
    EXPECT_EQ(wizard.rows(), 1 + 900 + 5) << "the root's members, without a pick";
    wizard.next();
    EXPECT_EQ(wizard.lines(ObjectName::headerEditor).front(), "@interface students_Item : NSObject");
}

}  // namespace

}  // namespace jsonvelmora
