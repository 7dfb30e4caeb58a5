# The GEV and GPD: values where the peers lose them (against mpmath at 300
# bits), evd's where it is accurate, the distribution's identities, and base
# R's conventions as the other d/p/q/r functions have them.

library(vorn)

ulps <- function(got, want) abs(got - want) / spacing(want)
spacing <- function(v) 2^(floor(log2(abs(v))) - 52)

# Far tails and shapes near 0 (mpmath).
expect_true(ulps(pgev(40, shape = 1e-12, lower.tail = FALSE), 4.248354258690272e-18) <= 1)
expect_identical(pgev(800, lower.tail = FALSE, log.p = TRUE), -800)
expect_true(ulps(pgpd(1e300, shape = 0.5, lower.tail = FALSE, log.p = TRUE), -1380.1647614353076) <= 1)
expect_true(ulps(pgev(-30, log.p = TRUE), -10686474581524.463) <= 1)
expect_true(ulps(pgpd(1e-20, shape = 0.3), 1e-20) <= 1)
expect_true(ulps(qgev(1e-300, shape = 0.2, lower.tail = FALSE), 5.000000000000038e+60) <= 1)
expect_true(ulps(qgev(0.3, shape = -1e-17), -0.18562675886236568) <= 1)

# Continuous and monotone in the shape through 0, the subnormals included.
xi <- sort(c(0, 5e-324, -5e-324, 1e-300, -1e-300, 1e-17, -1e-17, 1e-8, -1e-8))
for (x in c(-2, 0.5, 3, 40)) {
    expect_true(all(diff(pgev(x, shape = xi)) <= 0))
    expect_true(all(diff(pgev(x, shape = xi, lower.tail = FALSE, log.p = TRUE)) >= 0))
}
expect_true(all(diff(qgpd(0.99, shape = xi)) >= 0))

# evd's values where its formulas are accurate.
if (requireNamespace("evd", quietly = TRUE)) {
    q <- c(-1, 0.5, 2, 6)
    for (s in c(-0.3, 0.2, 0)) {
        expect_equal(pgev(q, 1, 2, s), evd::pgev(q, 1, 2, s), tolerance = 1e-13)
        expect_equal(dgev(q, 1, 2, s), evd::dgev(q, 1, 2, s), tolerance = 1e-13)
        expect_equal(qgev(c(0.1, 0.5, 0.9), 1, 2, s), evd::qgev(c(0.1, 0.5, 0.9), 1, 2, s), tolerance = 1e-13)
        expect_equal(pgpd(q[q > 1], 1, 2, s), evd::pgpd(q[q > 1], 1, 2, s), tolerance = 1e-13)
        expect_equal(dgpd(q[q > 1], 1, 2, s), evd::dgpd(q[q > 1], 1, 2, s), tolerance = 1e-13)
        expect_equal(qgpd(c(0.1, 0.9), 1, 2, s), evd::qgpd(c(0.1, 0.9), 1, 2, s), tolerance = 1e-13)
    }
}

# The tails and their logs agree; the quantiles invert them.
q <- c(-2, 0, 1.5, 4)
expect_equal(pgev(q, 0.5, 1.5, 0.2, log.p = TRUE), log(pgev(q, 0.5, 1.5, 0.2)), tolerance = 1e-15)
expect_equal(pgpd(q, -2, 1.5, -0.2, lower.tail = FALSE), 1 - pgpd(q, -2, 1.5, -0.2), tolerance = 1e-15)
expect_equal(dgev(q, 0.5, 1.5, 0.2, log = TRUE), log(dgev(q, 0.5, 1.5, 0.2)), tolerance = 1e-15)
p <- c(1e-10, 0.3, 0.9)
expect_equal(pgev(qgev(p, 1, 2, -0.3), 1, 2, -0.3), p, tolerance = 1e-14)
expect_equal(pgpd(qgpd(p, 1, 2, 0.4, lower.tail = FALSE), 1, 2, 0.4, lower.tail = FALSE), p, tolerance = 1e-14)
expect_equal(qgev(log(p), 1, 2, 0.1, log.p = TRUE), qgev(p, 1, 2, 0.1), tolerance = 1e-14)

# The support and its ends: loc - scale/shape is 5 for loc 1, scale 2,
# shape -0.5; the GPD starts at loc.
expect_identical(pgev(c(5, 6), 1, 2, -0.5), c(1, 1))
expect_identical(qgev(c(0, 1), 1, 2, -0.5), c(-Inf, 5))
expect_identical(qgev(c(0, 1), 1, 2, 0.5), c(-3, Inf))
expect_identical(qgpd(c(0, 1), 1, 2, -0.5), c(1, 5))
expect_identical(dgpd(c(0.5, 1), 1, 2, 0.3), c(0, 0.5))
expect_identical(dgev(2, 1, 2, -2), Inf)  # the end, 1 + 2/2, of a shape below -1

# Intervals: the difference of the tails, on the log scale far out.
expect_equal(pgev_interval(1, 3, 0, 1, 0.1), pgev(3, 0, 1, 0.1) - pgev(1, 0, 1, 0.1), tolerance = 1e-14)
expect_equal(pgpd_interval(1, 3, 0, 1, -0.1), pgpd(3, 0, 1, -0.1) - pgpd(1, 0, 1, -0.1), tolerance = 1e-14)
far <- pgev_interval(1e10, 1e10 + 1, shape = 0.5, log.p = TRUE)
expect_true(is.finite(far) && far < -60)
expect_identical(pgev_interval(2, 2, 0, 1, 0.1, log.p = TRUE), -Inf)
# The probability itself, not e to the rounded log (12 and 8.7 ulp off at
# these points): an end beyond the support gives the other end's tail, and
# inside it the value is within an ulp of the exact one (mpmath).
expect_identical(pgpd_interval(9.9, Inf, shape = -0.1), pgpd(9.9, shape = -0.1, lower.tail = FALSE))
expect_identical(pgev_interval(9, Inf, shape = -0.1), pgev(9, shape = -0.1, lower.tail = FALSE))
expect_equal(pgpd_interval(9.9, Inf, shape = -0.1), 9.9999999999991207e-21, tolerance = 2^-52)
expect_equal(pgev_interval(9, Inf, shape = -0.1), 9.9999999994999628e-11, tolerance = 2^-52)
expect_equal(pgpd_interval(9.9, 9.95, shape = -0.1), 9.9902343749991204e-21, tolerance = 2^-52)
expect_equal(pgev_interval(9, 9.95, shape = -0.1), 9.9999999994989863e-11, tolerance = 2^-52)

# Base R's conventions.
expect_warning(v <- pgev(1, scale = c(1, -1, 0)), "NaNs produced")
expect_identical(is.nan(v), c(FALSE, TRUE, TRUE))
expect_warning(qgpd(1.5), "NaNs produced")
expect_silent(pgev(NA_real_))
expect_identical(pgev(c(NA, NaN)), c(NA_real_, NaN))
expect_identical(pgev(numeric(0)), numeric(0))
m <- matrix(c(0.5, 1, 2, 3), 2)
expect_identical(dim(dgpd(m, shape = 0.1)), c(2L, 2L))
expect_identical(pgev(1:3, shape = c(0, 0.1, -0.1)), c(pgev(1, shape = 0), pgev(2, shape = 0.1), pgev(3, shape = -0.1)))
expect_error(pgev(1, lower.tail = NA))
set.seed(3)
a <- rgev(5, 1, 2, 0.1)
set.seed(3)
expect_identical(a, qgev(runif(5), 1, 2, 0.1))
expect_identical(length(rgpd(c(1, 2, 3))), 3L)

# The hazard: the density over the upper tail, its log without their
# cancellation, and its limits.
x <- c(0.2, 1, 3)
for (shape in c(-0.3, 0, 0.4)) {
    expect_equal(hgev(x, 1, 2, shape), dgev(x, 1, 2, shape) / pgev(x, 1, 2, shape, lower.tail = FALSE),
                 tolerance = 1e-14)
    expect_equal(hgpd(x, 0, 2, shape, log = TRUE), log(1 / (2 + shape * x)), tolerance = 1e-14)
}
expect_identical(hgev(c(Inf, Inf, Inf), shape = c(0.5, 0, -0.5), scale = 2), c(0, 0.5, Inf))
expect_identical(hgpd(-1, shape = 0.1), 0)
expect_identical(hgumbel2(c(0, Inf), 2, 1), c(0, 0))
# Far in the upper tail, where dgev(log = TRUE) - pgev(lower.tail = FALSE,
# log.p = TRUE) has no digits left: the Gumbel's log hazard is -e^-z / 2.
expect_equal(hgev(40, log = TRUE), -exp(-40) / 2, tolerance = 1e-14)
expect_error(hgev(1, log = NA))
