#pragma once

// A class whose part in leftcalls.cpp calls the right one, which calls back.
int left();
int leftTwice();
