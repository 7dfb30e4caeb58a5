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
#include <math.h>
#include <stddef.h>

#include "arrays.h"

/* Points per chunk, and chunks between two looks for an interrupt. */
#define CHUNK 1024
#define CHUNKS_PER_CHECK 16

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

/* One chunk of a function: of (x, a, b), or for the Frechet distribution of
 * R's (x, loc, scale, shape), which the kernel takes as (x, shape, loc,
 * scale); for the intervals, of (lo, hi, a, b) or (lo, hi, loc, scale,
 * shape). */
static void kernel(int family, int function, int count, const argument *args, R_xlen_t m, double *out) {
    if (family != 0) {
        /* R's (x, loc, scale, shape), or (lo, hi, loc, scale, shape). */
        if (function == VORN_R_LOG_INTERVAL) {
            vorn_r_ev_interval(family, (ptrdiff_t)m, args[0].chunk, args[0].step, args[1].chunk, args[1].step,
                               args[4].chunk, args[4].step, args[2].chunk, args[2].step, args[3].chunk, args[3].step,
                               out);
        } else {
            vorn_r_ev_kernel(family, function, (ptrdiff_t)m, args[0].chunk, args[0].step, args[3].chunk, args[3].step,
                             args[1].chunk, args[1].step, args[2].chunk, args[2].step, out);
        }
    } else if (function == VORN_R_LOG_INTERVAL) {
        if (count == 4) {
            vorn_r_interval4((ptrdiff_t)m, args[0].chunk, args[0].step, args[1].chunk, args[1].step, args[2].chunk,
                             args[2].step, args[3].chunk, args[3].step, out);
        } else {
            vorn_r_interval5((ptrdiff_t)m, args[0].chunk, args[0].step, args[1].chunk, args[1].step, args[4].chunk,
                             args[4].step, args[2].chunk, args[2].step, args[3].chunk, args[3].step, out);
        }
    } else if (count == 3) {
        vorn_r_kernel3(function, (ptrdiff_t)m, args[0].chunk, args[0].step, args[1].chunk, args[1].step, args[2].chunk,
                       args[2].step, out);
    } else {
        vorn_r_kernel4(function, (ptrdiff_t)m, args[0].chunk, args[0].step, args[3].chunk, args[3].step, args[1].chunk,
                       args[1].step, args[2].chunk, args[2].step, out);
    }
}

/* A function at the recycled points of count numeric arguments (of the
 * type-2 Gumbel or Frechet distribution for family 0, else of the GEV or
 * GPD), and where exponentiate is set, e to the power of each value. */
static SEXP evaluate_as(int family, int function, const SEXP *originals, int count, int exponentiate) {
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
        kernel(family, function, count, args, m, out + i);
        produced |= mark_nans(out + i, m, args, count);
        for (R_xlen_t j = 0; exponentiate && j < m; ++j) {
            out[i + j] = exp(out[i + j]); /* NA and NaN stay */
        }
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

static SEXP evaluate(int function, const SEXP *originals, int count) {
    return evaluate_as(0, function, originals, count, 0);
}

static int density_function(SEXP log) {
    return flag(log, "log") ? VORN_R_LOG_PDF : VORN_R_PDF;
}

static int tail_function(SEXP lower_tail, SEXP log_p) {
    const int lower = flag(lower_tail, "lower.tail");
    const int logp = flag(log_p, "log.p");
    return lower ? (logp ? VORN_R_LOG_CDF : VORN_R_CDF) : (logp ? VORN_R_LOG_SF : VORN_R_SF);
}

static int quantile_function(SEXP lower_tail, SEXP log_p) {
    const int lower = flag(lower_tail, "lower.tail");
    const int logp = flag(log_p, "log.p");
    return lower ? (logp ? VORN_R_PPF_FROM_LOG : VORN_R_PPF) : (logp ? VORN_R_ISF_FROM_LOG : VORN_R_ISF);
}

SEXP vorn_dgumbel2(SEXP x, SEXP a, SEXP b, SEXP log) {
    const SEXP args[3] = {x, a, b};
    return evaluate(density_function(log), args, 3);
}

SEXP vorn_pgumbel2(SEXP q, SEXP a, SEXP b, SEXP lower_tail, SEXP log_p) {
    const SEXP args[3] = {q, a, b};
    return evaluate(tail_function(lower_tail, log_p), args, 3);
}

SEXP vorn_qgumbel2(SEXP p, SEXP a, SEXP b, SEXP lower_tail, SEXP log_p) {
    const SEXP args[3] = {p, a, b};
    return evaluate(quantile_function(lower_tail, log_p), args, 3);
}

SEXP vorn_dfrechet(SEXP x, SEXP loc, SEXP scale, SEXP shape, SEXP log) {
    const SEXP args[4] = {x, loc, scale, shape};
    return evaluate(density_function(log), args, 4);
}

SEXP vorn_pfrechet(SEXP q, SEXP loc, SEXP scale, SEXP shape, SEXP lower_tail, SEXP log_p) {
    const SEXP args[4] = {q, loc, scale, shape};
    return evaluate(tail_function(lower_tail, log_p), args, 4);
}

SEXP vorn_qfrechet(SEXP p, SEXP loc, SEXP scale, SEXP shape, SEXP lower_tail, SEXP log_p) {
    const SEXP args[4] = {p, loc, scale, shape};
    return evaluate(quantile_function(lower_tail, log_p), args, 4);
}

/* The probability of (lower, upper], or its log: computed on the log scale,
 * where it keeps its digits with both ends far in one tail. */
SEXP vorn_pgumbel2_interval(SEXP lower, SEXP upper, SEXP a, SEXP b, SEXP log_p) {
    const SEXP args[4] = {lower, upper, a, b};
    return evaluate_as(0, VORN_R_LOG_INTERVAL, args, 4, !flag(log_p, "log.p"));
}

SEXP vorn_pfrechet_interval(SEXP lower, SEXP upper, SEXP loc, SEXP scale, SEXP shape, SEXP log_p) {
    const SEXP args[5] = {lower, upper, loc, scale, shape};
    return evaluate_as(0, VORN_R_LOG_INTERVAL, args, 5, !flag(log_p, "log.p"));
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
static SEXP draw(int family, SEXP n, const SEXP *parameters, int count) {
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
        kernel(family, VORN_R_PPF, count, args, m, out + i);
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

SEXP vorn_rgumbel2(SEXP n, SEXP a, SEXP b) {
    const SEXP parameters[2] = {a, b};
    return draw(0, n, parameters, 3);
}

SEXP vorn_rfrechet(SEXP n, SEXP loc, SEXP scale, SEXP shape) {
    const SEXP parameters[3] = {loc, scale, shape};
    return draw(0, n, parameters, 4);
}

/* The GEV and the GPD, with evd's arguments (loc, scale, shape). */
SEXP vorn_dgev(SEXP x, SEXP loc, SEXP scale, SEXP shape, SEXP log) {
    const SEXP args[4] = {x, loc, scale, shape};
    return evaluate_as(VORN_R_GEV, density_function(log), args, 4, 0);
}

SEXP vorn_pgev(SEXP q, SEXP loc, SEXP scale, SEXP shape, SEXP lower_tail, SEXP log_p) {
    const SEXP args[4] = {q, loc, scale, shape};
    return evaluate_as(VORN_R_GEV, tail_function(lower_tail, log_p), args, 4, 0);
}

SEXP vorn_qgev(SEXP p, SEXP loc, SEXP scale, SEXP shape, SEXP lower_tail, SEXP log_p) {
    const SEXP args[4] = {p, loc, scale, shape};
    return evaluate_as(VORN_R_GEV, quantile_function(lower_tail, log_p), args, 4, 0);
}

SEXP vorn_rgev(SEXP n, SEXP loc, SEXP scale, SEXP shape) {
    const SEXP parameters[3] = {loc, scale, shape};
    return draw(VORN_R_GEV, n, parameters, 4);
}

SEXP vorn_pgev_interval(SEXP lower, SEXP upper, SEXP loc, SEXP scale, SEXP shape, SEXP log_p) {
    const SEXP args[5] = {lower, upper, loc, scale, shape};
    return evaluate_as(VORN_R_GEV, VORN_R_LOG_INTERVAL, args, 5, !flag(log_p, "log.p"));
}

SEXP vorn_dgpd(SEXP x, SEXP loc, SEXP scale, SEXP shape, SEXP log) {
    const SEXP args[4] = {x, loc, scale, shape};
    return evaluate_as(VORN_R_GPD, density_function(log), args, 4, 0);
}

SEXP vorn_pgpd(SEXP q, SEXP loc, SEXP scale, SEXP shape, SEXP lower_tail, SEXP log_p) {
    const SEXP args[4] = {q, loc, scale, shape};
    return evaluate_as(VORN_R_GPD, tail_function(lower_tail, log_p), args, 4, 0);
}

SEXP vorn_qgpd(SEXP p, SEXP loc, SEXP scale, SEXP shape, SEXP lower_tail, SEXP log_p) {
    const SEXP args[4] = {p, loc, scale, shape};
    return evaluate_as(VORN_R_GPD, quantile_function(lower_tail, log_p), args, 4, 0);
}

SEXP vorn_rgpd(SEXP n, SEXP loc, SEXP scale, SEXP shape) {
    const SEXP parameters[3] = {loc, scale, shape};
    return draw(VORN_R_GPD, n, parameters, 4);
}

SEXP vorn_pgpd_interval(SEXP lower, SEXP upper, SEXP loc, SEXP scale, SEXP shape, SEXP log_p) {
    const SEXP args[5] = {lower, upper, loc, scale, shape};
    return evaluate_as(VORN_R_GPD, VORN_R_LOG_INTERVAL, args, 5, !flag(log_p, "log.p"));
}
