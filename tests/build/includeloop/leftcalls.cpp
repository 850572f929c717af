/*
 * Sums two separate calls of right(), without calling left() directly.
 */
#include "left.h"

#include "right.h"

int leftTwice()
{
    return right() + right();
}
