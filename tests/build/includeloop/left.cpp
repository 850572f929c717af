/*
 * Adds 1 to right(), which in turn works from left().
 */
#include "left.h"

#include "right.h"

int left()
{
    return right() + 1;
}
