/*
 * Supplies the 1 that whole() in whole.cpp doubles to 2.
 */
#include "whole.h"

int half()
{
    return 1;
}
