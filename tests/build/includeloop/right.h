/*
 * Declares right() for left.cpp and leftcalls.cpp, which both call it.
 */
#pragma once

int right();
