// The avx2 unit of src/units, compiled here (R compiles the files of src/).
#include "units/avx2.cpp"
