/* The d, p, q and r functions of the type-2 Gumbel, Frechet, GEV and GPD
 * distributions: base R's conventions around the library's kernels.
 *
 * As base R's d/p/q functions do: the numeric arguments are recycled to the
 * longest (indexed, never copied to its length), the result takes the
 * attributes of the first argument of that length, any argument of length
 * zero gives numeric(0), integers and logicals are accepted and anything
 * else refused, only the first element of log, lower.tail and log.p counts,
 * and NA there is an error.  A NaN result is NA where an argument is NA
 * and NaN where one is NaN; a NaN from arguments that are not NaN (invalid
 * parameters, p outside [0, 1]) brings the warning "NaNs produced".  The r
 * functions draw from R's uniform generator, so that set.seed reproduces
 * them, and warn "NAs produced" as base R's do.
 *
 * The points go to the kernels a chunk at a time; between chunks R may be
 * interrupted. */
#include "vorn.h"

#include <R.h>
#include <R_ext/Random.h>
#include <R_ext/Utils.h>
#include <Rinternals.h>
#include <stddef.h>

#include "arrays.h"
#include "functions.h"

/* Points per chunk, and chunks between two looks for an interrupt. */
#define CHUNK 1024
#define CHUNKS_PER_CHECK 16

/* The interval's functions, beside the table's numbers. */
#define LOG_INTERVAL (-1)
#define PROBABILITY (-2)

/* One recycled argument: its values, their number, and for the current
 * chunk where its values lie and how far apart. */
typedef struct {
    const double *values;
    R_xlen_t length;
    const double *chunk;
    ptrdiff_t step;
    double gathered[CHUNK];
} argument;

static SEXP as_doubles(SEXP v) {
    if (!isNumeric(v)) {
        error("Non-numeric argument to mathematical function");
    }
    return coerceVector(v, REALSXP);
}

static int flag(SEXP v, const char *name) {
    const int value = asLogical(v);
    if (value == NA_LOGICAL) {
        error("'%s' must be TRUE or FALSE", name);
    }
    return value;
}

/* Points i to i + m - 1 of arg: a step of 0 for a scalar, the values
 * themselves where they do not wrap round, and otherwise the recycled values
 * gathered into the argument's own chunk. */
static void place(argument *arg, R_xlen_t i, R_xlen_t m) {
    if (arg->length == 1) {
        arg->chunk = arg->values;
        arg->step = 0;
        return;
    }
    const R_xlen_t start = i % arg->length;
    arg->step = sizeof(double);
    if (arg->length - start >= m) {
        arg->chunk = arg->values + start;
        return;
    }
    R_xlen_t k = start;
    for (R_xlen_t j = 0; j < m; ++j) {
        arg->gathered[j] = arg->values[k];
        if (++k == arg->length) {
            k = 0;
        }
    }
    arg->chunk = arg->gathered;
}

static double value_at(const argument *arg, R_xlen_t j) {
    return arg->step == 0 ? arg->chunk[0] : arg->chunk[j];
}

/* The arguments as doubles, kept from the garbage collector by the list
 * held, which the caller protects; returns the length of the longest, or 0
 * if any is empty. */
static R_xlen_t prepare(SEXP held, const SEXP *originals, argument *args, int count) {
    R_xlen_t n = 0;
    int empty = 0;
    for (int k = 0; k < count; ++k) {
        SET_VECTOR_ELT(held, k, as_doubles(originals[k]));
        args[k].values = REAL(VECTOR_ELT(held, k));
        args[k].length = XLENGTH(VECTOR_ELT(held, k));
        empty |= args[k].length == 0;
        if (args[k].length > n) {
            n = args[k].length;
        }
    }
    return empty ? 0 : n;
}

/* A NaN result is NA where an argument is NA and NaN where one is NaN; one
 * from numbers is counted for the warning. */
static int mark_nans(double *out, R_xlen_t m, const argument *args, int count) {
    int produced = 0;
    for (R_xlen_t j = 0; j < m; ++j) {
        if (!ISNAN(out[j])) {
            continue;
        }
        int na = 0, nan = 0;
        for (int k = 0; k < count; ++k) {
            const double v = value_at(&args[k], j);
            na |= ISNA(v);
            nan |= ISNAN(v);
        }
        if (na) {
            out[j] = NA_REAL;
        } else if (nan) {
            out[j] = R_NaN;
        } else {
            produced = 1;
        }
    }
    return produced;
}

/* One chunk of a function of a family at args[0] (and for the intervals,
 * args[0] to args[1]), the family's parameters after it in R's order. */
static void kernel(int family, int function, int ends, const argument *args, R_xlen_t m, double *out) {
    const vorn_r_family *f = &vorn_r_families[family];
    const double *in[5];
    ptrdiff_t steps[5];
    for (int k = 0; k < ends; ++k) {
        in[k] = args[k].chunk;
        steps[k] = args[k].step;
    }
    for (int k = 0; k < f->parameters; ++k) {
        const argument *a = &args[ends + f->from_r[k]];
        in[ends + k] = a->chunk;
        steps[ends + k] = a->step;
    }
    if (function < 0) {
        VORN_R_INTERVAL(family, function == PROBABILITY, (ptrdiff_t)m, in, steps, out);
    } else {
        VORN_R_APPLY(family, function, (ptrdiff_t)m, in, steps, out);
    }
}

/* A function of a family (LOG_INTERVAL, PROBABILITY: the interval's) at
 * the recycled points of count numeric arguments, the point or the
 * interval's ends first (ends of them). */
static SEXP evaluate(int family, int function, int ends, const SEXP *originals, int count) {
    argument args[5];
    SEXP held = PROTECT(allocVector(VECSXP, count));
    const R_xlen_t n = prepare(held, originals, args, count);
    SEXP ans = PROTECT(allocVector(REALSXP, n));
    double *out = REAL(ans);
    int produced = 0;
    R_xlen_t chunks = 0;
    for (R_xlen_t i = 0; i < n; i += CHUNK) {
        const R_xlen_t m = n - i < CHUNK ? n - i : CHUNK;
        for (int k = 0; k < count; ++k) {
            place(&args[k], i, m);
        }
        kernel(family, function, ends, args, m, out + i);
        produced |= mark_nans(out + i, m, args, count);
        if (++chunks % CHUNKS_PER_CHECK == 0) {
            R_CheckUserInterrupt();
        }
    }
    for (int k = 0; n > 0 && k < count; ++k) {
        if (args[k].length == n) {
            SHALLOW_DUPLICATE_ATTRIB(ans, originals[k]);
            break;
        }
    }
    if (produced) {
        warning("NaNs produced");
    }
    UNPROTECT(2);
    return ans;
}

/* The number of variates, as base R's r functions read n: its length where
 * that is not one, else its value. */
static R_xlen_t variates(SEXP n) {
    if (!isVector(n)) {
        error("invalid arguments");
    }
    if (XLENGTH(n) != 1) {
        return XLENGTH(n);
    }
    const double v = asReal(n);
    if (ISNAN(v) || v < 0 || v > (double)R_XLEN_T_MAX) {
        error("invalid arguments");
    }
    return (R_xlen_t)v;
}

/* n variates by inversion, x = the lower tail's quantile at a uniform draw
 * from R's generator: one draw a variate, in order.  Parameters of length
 * zero give NA, and a NaN variate the warning "NAs produced". */
static SEXP draw(int family, int function, SEXP n, const SEXP *parameters, int count) {
    const R_xlen_t size = variates(n);
    argument args[4];
    SEXP held = PROTECT(allocVector(VECSXP, count));
    SEXP ans = PROTECT(allocVector(REALSXP, size));
    double *out = REAL(ans);
    SET_VECTOR_ELT(held, 0, allocVector(REALSXP, size < CHUNK ? size : CHUNK));
    args[0].values = REAL(VECTOR_ELT(held, 0));
    args[0].length = size;
    int empty = 0;
    for (int k = 1; k < count; ++k) {
        if (!isNumeric(parameters[k - 1])) {
            error("invalid arguments");
        }
        SET_VECTOR_ELT(held, k, coerceVector(parameters[k - 1], REALSXP));
        args[k].values = REAL(VECTOR_ELT(held, k));
        args[k].length = XLENGTH(VECTOR_ELT(held, k));
        empty |= args[k].length == 0;
    }
    if (empty) {
        for (R_xlen_t i = 0; i < size; ++i) {
            out[i] = NA_REAL;
        }
        if (size > 0) {
            warning("NAs produced");
        }
        UNPROTECT(2);
        return ans;
    }
    double *uniform = REAL(VECTOR_ELT(held, 0));
    int produced = 0;
    R_xlen_t chunks = 0;
    GetRNGstate();
    for (R_xlen_t i = 0; i < size; i += CHUNK) {
        const R_xlen_t m = size - i < CHUNK ? size - i : CHUNK;
        for (R_xlen_t j = 0; j < m; ++j) {
            uniform[j] = unif_rand();
        }
        args[0].chunk = uniform;
        args[0].step = sizeof(double);
        for (int k = 1; k < count; ++k) {
            place(&args[k], i, m);
        }
        kernel(family, function, 1, args, m, out + i);
        for (R_xlen_t j = 0; j < m; ++j) {
            produced |= ISNAN(out[i + j]);
        }
        if (++chunks % CHUNKS_PER_CHECK == 0) {
            PutRNGstate();
            R_CheckUserInterrupt();
            GetRNGstate();
        }
    }
    PutRNGstate();
    if (produced) {
        warning("NAs produced");
    }
    UNPROTECT(2);
    return ans;
}

/* A family's parameters, the list R's wrapper passes, as arguments after
 * the first `ends`; returns their count. */
static int arguments(int family, SEXP parameters, SEXP *args, int ends) {
    if (family < 0 || family >= VORN_R_FAMILIES || !isNewList(parameters) ||
        XLENGTH(parameters) != vorn_r_families[family].parameters) {
        error("invalid arguments");
    }
    for (int k = 0; k < vorn_r_families[family].parameters; ++k) {
        args[ends + k] = VECTOR_ELT(parameters, k);
    }
    return ends + vorn_r_families[family].parameters;
}

/* A function of a family at x: the one of `kinds` that the flags (a named
 * list of one or two) pick, kinds[flag] or kinds[2 flag1 + flag2]. */
SEXP vorn_evaluate(SEXP family, SEXP kinds, SEXP x, SEXP parameters, SEXP flags) {
    const int fam = asInteger(family);
    const R_xlen_t n_flags = isNewList(flags) ? XLENGTH(flags) : 0;
    if (!isInteger(kinds) || (n_flags != 1 && n_flags != 2) || XLENGTH(kinds) != ((R_xlen_t)1 << n_flags)) {
        error("invalid arguments");
    }
    SEXP names = getAttrib(flags, R_NamesSymbol);
    int pick = 0;
    for (R_xlen_t k = 0; k < n_flags; ++k) {
        pick = 2 * pick + flag(VECTOR_ELT(flags, k), CHAR(STRING_ELT(names, k)));
    }
    const int function = INTEGER(kinds)[pick];
    if (function < 0 || function >= VORN_R_FUNCTIONS) {
        error("invalid arguments");
    }
    SEXP args[4] = {x};
    const int count = arguments(fam, parameters, args, 1);
    return evaluate(fam, function, 1, args, count);
}

SEXP vorn_random(SEXP family, SEXP function, SEXP n, SEXP parameters) {
    const int fam = asInteger(family);
    SEXP args[4] = {R_NilValue};
    const int count = arguments(fam, parameters, args, 1);
    return draw(fam, asInteger(function), n, args + 1, count);
}

/* The probability of (lower, upper], or its log: computed on the log scale,
 * where it keeps its digits with both ends far in one tail, the
 * probability e to the power of the log's unrounded value. */
SEXP vorn_interval(SEXP family, SEXP lower, SEXP upper, SEXP parameters, SEXP log_p) {
    const int fam = asInteger(family);
    SEXP args[5] = {lower, upper};
    const int count = arguments(fam, parameters, args, 2);
    return evaluate(fam, flag(log_p, "log.p") ? LOG_INTERVAL : PROBABILITY, 2, args, count);
}
