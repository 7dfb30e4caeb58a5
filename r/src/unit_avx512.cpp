// The avx512 unit of src/units, compiled here (R compiles the files of src/).
#include "units/avx512.cpp"
