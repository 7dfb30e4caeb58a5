// The scalar unit of src/units, compiled here (R compiles the files of src/).
#include "units/scalar.cpp"
