/* pgumbel2() and pfrechet(): R's conventions around the library's tails.
 *
 * As base R's p-functions do: the numeric arguments are recycled to the
 * longest (indexed, never copied to its length), the result takes the
 * attributes of the first argument of that length, any argument of length
 * zero gives numeric(0), integers and logicals are accepted and anything
 * else refused, only the first element of lower.tail and log.p counts, and
 * NA there is an error.  A NaN result stays the formula's NaN, or is NA
 * where an argument is NA; a NaN from arguments that are not NaN brings the
 * warning "NaNs produced".
 *
 * The points go to the kernels a chunk at a time; between chunks R may be
 * interrupted. */
#include "vorn.h"

#include <R.h>
#include <R_ext/Utils.h>
#include <Rinternals.h>
#include <stddef.h>

#include "kernels.h"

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

static int tail_of(int lower, int log_p) {
    return log_p ? (lower ? VORN_R_LOG_LOWER : VORN_R_LOG_UPPER) : (lower ? VORN_R_LOWER : VORN_R_UPPER);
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

/* The length of the result, zero if any argument is empty. */
static R_xlen_t result_length(const argument *args, int count) {
    R_xlen_t n = 0;
    for (int k = 0; k < count; ++k) {
        if (args[k].length == 0) {
            return 0;
        }
        if (args[k].length > n) {
            n = args[k].length;
        }
    }
    return n;
}

/* The arguments as doubles, kept from the garbage collector by the list
 * held, which the caller protects; returns the result's length. */
static R_xlen_t prepare(SEXP held, const SEXP *originals, argument *args, int count) {
    for (int k = 0; k < count; ++k) {
        SET_VECTOR_ELT(held, k, as_doubles(originals[k]));
        args[k].values = REAL(VECTOR_ELT(held, k));
        args[k].length = XLENGTH(VECTOR_ELT(held, k));
    }
    return result_length(args, count);
}

/* The attributes of the first argument as long as the result, and the
 * warning where NaNs came out of numbers. */
static void finish(SEXP ans, const SEXP *originals, const argument *args, int count, R_xlen_t n, int produced) {
    for (int k = 0; n > 0 && k < count; ++k) {
        if (args[k].length == n) {
            SHALLOW_DUPLICATE_ATTRIB(ans, originals[k]);
            break;
        }
    }
    if (produced) {
        warning("NaNs produced");
    }
}

/* A NaN result is NA where an argument is NA; one from arguments that are
 * not NaN is counted for the warning. */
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
        } else if (!nan) {
            produced = 1;
        }
    }
    return produced;
}

SEXP vorn_pgumbel2(SEXP q, SEXP a, SEXP b, SEXP lower_tail, SEXP log_p) {
    const int tail = tail_of(flag(lower_tail, "lower.tail"), flag(log_p, "log.p"));
    const SEXP originals[3] = {q, a, b};
    argument args[3];
    SEXP held = PROTECT(allocVector(VECSXP, 3));
    const R_xlen_t n = prepare(held, originals, args, 3);
    SEXP ans = PROTECT(allocVector(REALSXP, n));
    double *out = REAL(ans);
    int produced = 0;
    R_xlen_t chunks = 0;
    for (R_xlen_t i = 0; i < n; i += CHUNK) {
        const R_xlen_t m = n - i < CHUNK ? n - i : CHUNK;
        for (int k = 0; k < 3; ++k) {
            place(&args[k], i, m);
        }
        vorn_r_tail(tail, (ptrdiff_t)m, args[0].chunk, args[0].step, args[1].chunk, args[1].step, args[2].chunk,
                    args[2].step, out + i);
        produced |= mark_nans(out + i, m, args, 3);
        if (++chunks % CHUNKS_PER_CHECK == 0) {
            R_CheckUserInterrupt();
        }
    }
    finish(ans, originals, args, 3, n, produced);
    UNPROTECT(2);
    return ans;
}

/* The Frechet distribution as the library's tails at x = (q - loc) / scale,
 * a = shape and b = 1, with the lower tail 0 at and below loc. */
SEXP vorn_pfrechet(SEXP q, SEXP loc, SEXP scale, SEXP shape, SEXP lower_tail, SEXP log_p) {
    const int lower = flag(lower_tail, "lower.tail");
    const int logp = flag(log_p, "log.p");
    const int tail = tail_of(lower, logp);
    const double below_loc = lower ? (logp ? R_NegInf : 0.0) : (logp ? 0.0 : 1.0);
    const SEXP originals[4] = {q, loc, scale, shape};
    argument args[4];
    SEXP held = PROTECT(allocVector(VECSXP, 4));
    const R_xlen_t n = prepare(held, originals, args, 4);
    SEXP ans = PROTECT(allocVector(REALSXP, n));
    double *out = REAL(ans);
    const double one = 1.0;
    double x[CHUNK];
    int produced = 0;
    R_xlen_t chunks = 0;
    for (R_xlen_t i = 0; i < n; i += CHUNK) {
        const R_xlen_t m = n - i < CHUNK ? n - i : CHUNK;
        for (int k = 0; k < 4; ++k) {
            place(&args[k], i, m);
        }
        for (R_xlen_t j = 0; j < m; ++j) {
            x[j] = (value_at(&args[0], j) - value_at(&args[1], j)) / value_at(&args[2], j);
        }
        vorn_r_tail(tail, (ptrdiff_t)m, x, sizeof(double), args[3].chunk, args[3].step, &one, 0, out + i);
        for (R_xlen_t j = 0; j < m; ++j) {
            const double qj = value_at(&args[0], j), lj = value_at(&args[1], j);
            const double sj = value_at(&args[2], j), aj = value_at(&args[3], j);
            if (ISNA(qj) || ISNA(lj) || ISNA(sj) || ISNA(aj)) {
                out[i + j] = NA_REAL;
            } else if (ISNAN(qj) || ISNAN(lj) || ISNAN(sj) || ISNAN(aj)) {
                out[i + j] = R_NaN;
            } else if (sj <= 0.0 || aj <= 0.0) {
                out[i + j] = R_NaN;
                produced = 1;
            } else if (qj <= lj) {
                out[i + j] = below_loc;
            } else if (ISNAN(out[i + j])) {
                produced = 1;
            }
        }
        if (++chunks % CHUNKS_PER_CHECK == 0) {
            R_CheckUserInterrupt();
        }
    }
    finish(ans, originals, args, 4, n, produced);
    UNPROTECT(2);
    return ans;
}
