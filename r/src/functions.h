/* R's families and the number of the kernels' functions.  Written by table/generate.py from table/functions.toml: do
 * not edit. */
#ifndef VORN_R_FUNCTIONS_H
#define VORN_R_FUNCTIONS_H

/* The kernels' functions (arrays.h), numbered as vorn::dist::Kind: the
 * R functions of R/functions.R pass theirs. */
#define VORN_R_FUNCTIONS 12

/* A family: its name, the number of its parameters, and for each parameter
 * in the kernels' order, its place among R's arguments. */
typedef struct {
    const char *name;
    int parameters;
    int from_r[3];
} vorn_r_family;

static const vorn_r_family vorn_r_families[] = {
    {"gumbel2", 2, {0, 1}},
    {"frechet", 3, {2, 0, 1}},
    {"gev", 3, {2, 0, 1}},
    {"gpd", 3, {2, 0, 1}},
};
#define VORN_R_FAMILIES 4

#endif
