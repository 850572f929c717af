// Compiled by CTest as a part of one layer (tests/build/CMakeLists.txt): it
// sees only the include folders that layer's library sees, and includes the
// header JV_LAYER_HEADER names. A higher layer's header must not be found.
#include JV_LAYER_HEADER
