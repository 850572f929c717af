/*
 * Doubles the 1 that half() returns from wholesecond.cpp, giving 2.
 */
#include "whole.h"

int whole()
{
    return half() * 2;
}
