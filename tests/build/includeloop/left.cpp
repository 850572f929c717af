#include "left.h"

int left()
{
    return 1;
}
