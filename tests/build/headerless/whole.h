#pragma once

// Defined over two sources: whole.cpp and wholesecond.cpp, which has no header of its own.
int whole();
int half();
