/* R's families and the kernels' functions.  Written by table/generate.py from table/functions.toml: do not edit. */
#ifndef VORN_R_FUNCTIONS_H
#define VORN_R_FUNCTIONS_H

/* The kernels' functions (arrays.h), by the numbers of vorn::dist::Kind. */
enum {
    VORN_R_PDF,
    VORN_R_LOG_PDF,
    VORN_R_CDF,
    VORN_R_SF,
    VORN_R_LOG_CDF,
    VORN_R_LOG_SF,
    VORN_R_PPF,
    VORN_R_ISF,
    VORN_R_PPF_FROM_LOG,
    VORN_R_ISF_FROM_LOG,
    VORN_R_FUNCTIONS
};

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

/* The function of each of R's options: the density (log), the tails and
 * the quantiles (lower.tail, log.p). */
static const int vorn_r_density[2] = {VORN_R_PDF, VORN_R_LOG_PDF};
static const int vorn_r_probability[2][2] = {{VORN_R_SF, VORN_R_LOG_SF}, {VORN_R_CDF, VORN_R_LOG_CDF}};
static const int vorn_r_quantile[2][2] = {{VORN_R_ISF, VORN_R_ISF_FROM_LOG}, {VORN_R_PPF, VORN_R_PPF_FROM_LOG}};
static const int vorn_r_draw = VORN_R_PPF;

#endif
