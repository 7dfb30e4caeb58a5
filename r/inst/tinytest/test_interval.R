# pgumbel2_interval and pfrechet_interval: the probability of (lower,
# upper] and its log, with base R's conventions, where the difference of the
# tails has no digits left.

library(vorn)

# Far in the upper tail: both lower tails are 1 in binary64, their difference
# 0; the interval's probability is 1e-300 - 1e-302.
expect_identical(pfrechet(1e151, shape = 2) - pfrechet(1e150, shape = 2), 0)
expect_equal(pfrechet_interval(1e150, 1e151, shape = 2), 1e-300 - 1e-302, tolerance = 1e-14)
expect_equal(pfrechet_interval(1e150, 1e151, shape = 2, log.p = TRUE), log(1e-300 - 1e-302), tolerance = 1e-15)
expect_equal(pgumbel2_interval(1e150, 1e151, 2, 1, log.p = TRUE), log(1e-300 - 1e-302), tolerance = 1e-15)
# Far in the lower tail: both lower tails underflow; the log is about
# -b lower^-a there.
expect_equal(pgumbel2_interval(1e-150, 2e-150, 2, 1, log.p = TRUE), -0.25e300, tolerance = 1e-14)
expect_identical(pgumbel2_interval(1e-150, 2e-150, 2, 1), 0)
# In between, the difference of the tails.
x <- c(0.5, 1, 2, 5)
expect_equal(pgumbel2_interval(x[-4], x[-1], 2, 1), diff(pgumbel2(x, 2, 1)), tolerance = 1e-14)
expect_equal(pfrechet_interval(x[-4], x[-1], loc = 0.1, scale = 2, shape = 3),
             diff(pfrechet(x, loc = 0.1, scale = 2, shape = 3)), tolerance = 1e-14)

# The ends: lower = upper gives 0, lower at or below the support's start the
# lower tail at upper, upper = Inf the upper tail at lower.
cases <- list(
    list(lower = 1.5, upper = 1.5, want = 0, log_want = -Inf),
    list(lower = 0, upper = 2, want = pgumbel2(2, 2, 1), log_want = pgumbel2(2, 2, 1, log.p = TRUE)),
    list(lower = -Inf, upper = 2, want = pgumbel2(2, 2, 1), log_want = pgumbel2(2, 2, 1, log.p = TRUE)),
    list(lower = -1, upper = 0, want = 0, log_want = -Inf),
    list(lower = 1, upper = Inf, want = pgumbel2(1, 2, 1, lower.tail = FALSE),
         log_want = pgumbel2(1, 2, 1, lower.tail = FALSE, log.p = TRUE)),
    list(lower = -Inf, upper = Inf, want = 1, log_want = 0)
)
for (case in cases) {
    expect_identical(pgumbel2_interval(case$lower, case$upper, 2, 1), case$want)
    expect_identical(pfrechet_interval(case$lower + 1, case$upper + 1, loc = 1, shape = 2), case$want)
    expect_identical(pgumbel2_interval(case$lower, case$upper, 2, 1, log.p = TRUE), case$log_want)
}

# Base R's conventions: recycling and attributes, NA and NaN, and NaN with
# "NaNs produced" for lower > upper and for invalid parameters.
named <- pgumbel2_interval(c(a = 1, b = 2), 3, 2, 1)
expect_identical(names(named), c("a", "b"))
expect_identical(named[["b"]], pgumbel2_interval(2, 3, 2, 1))
expect_identical(pfrechet_interval(1, c(2, 3, 4), shape = c(1, 2)),
                 c(pfrechet_interval(1, 2, shape = 1), pfrechet_interval(1, 3, shape = 2),
                   pfrechet_interval(1, 4, shape = 1)))
expect_identical(pgumbel2_interval(numeric(0), 1, 1, 1), numeric(0))
na <- pgumbel2_interval(c(1, NA, NaN), 2, 2, 1)
expect_true(is.na(na[2]) && !is.nan(na[2]))
expect_true(is.nan(na[3]))
expect_warning(r <- pgumbel2_interval(2, 1, 2, 1), "NaNs produced")
expect_true(is.nan(r))
expect_warning(r <- pfrechet_interval(1, 2, scale = -1), "NaNs produced")
expect_true(is.nan(r))
expect_silent(pfrechet_interval(c(1, NA), 2))
expect_error(pgumbel2_interval(1, 2, 2, 1, log.p = NA), "log.p")
expect_error(pgumbel2_interval("1", 2, 2, 1), "Non-numeric")
