#pragma once

// Defined over two sources: whole.cpp and a part of its own.
int whole();
int half();
