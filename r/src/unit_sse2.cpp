// The sse2 unit of src/units, compiled here (R compiles the files of src/).
#include "units/sse2.cpp"
