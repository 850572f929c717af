/*
 * Takes 1 from left(), which itself adds 1 to right().
 */
#include "right.h"

#include "left.h"

int right()
{
    return left() - 1;
}
