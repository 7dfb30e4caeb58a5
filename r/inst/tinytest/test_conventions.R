# The conventions of base R's p-functions (pweibull and the like).

library(vorn)

# Recycling to the longest argument; the values are those of the points.
q <- c(0.5, 1, 2, 4, 8, 16)
a <- c(1, 2)
b <- c(0.5, 1, 3)
long <- pgumbel2(q, a, b)
expect_equal(length(long), 6L)
for (i in seq_along(q)) {
    expect_identical(long[i], pgumbel2(q[i], a[(i - 1) %% 2 + 1], b[(i - 1) %% 3 + 1]))
}
# Lengths that do not divide the longest recycle all the same, as in base R.
expect_identical(pgumbel2(1:5, c(1, 2), 1), c(pgumbel2(1, 1, 1), pgumbel2(2, 2, 1), pgumbel2(3, 1, 1),
                                                pgumbel2(4, 2, 1), pgumbel2(5, 1, 1)))
# Recycled arguments across chunks (the native code works 1024 points at a
# time): a length that wraps inside a chunk, and a scalar.
big <- seq(0.01, 50, length.out = 5000)
shapes <- c(0.5, 1.5, 2.5)
wide <- pgumbel2(big, shapes, 2, lower.tail = FALSE)
expect_identical(wide, vapply(seq_along(big), function(i) pgumbel2(big[i], shapes[(i - 1) %% 3 + 1], 2, FALSE),
                              numeric(1)))

# Attributes from the first argument of the result's length.
named <- pgumbel2(c(lo = 0.5, mid = 1, hi = 2), 1, 1)
expect_identical(names(named), c("lo", "mid", "hi"))
m <- matrix(1:6, 2, 3, dimnames = list(c("r1", "r2"), c("A", "B", "C")))
pm <- pgumbel2(m, 2, 1, log.p = TRUE)
expect_identical(dim(pm), c(2L, 3L))
expect_identical(dimnames(pm), dimnames(m))
from_a <- pgumbel2(2, c(x = 1, y = 2), 1)
expect_identical(names(from_a), c("x", "y"))
expect_identical(names(pfrechet(c(p = 2, r = 3), shape = 2)), c("p", "r"))

# Zero-length input: numeric(0).
expect_identical(pgumbel2(numeric(0), 1, 1), numeric(0))
expect_identical(pgumbel2(1, numeric(0), 1), numeric(0))
expect_identical(pfrechet(numeric(0)), numeric(0))

# Only the first element of lower.tail and log.p; NA is an error.
expect_identical(pgumbel2(2, 1, 1, lower.tail = c(FALSE, TRUE)), pgumbel2(2, 1, 1, lower.tail = FALSE))
expect_identical(pgumbel2(2, 1, 1, log.p = c(TRUE, FALSE)), pgumbel2(2, 1, 1, log.p = TRUE))
expect_error(pgumbel2(2, 1, 1, lower.tail = NA), "lower.tail")
expect_error(pgumbel2(2, 1, 1, log.p = NA), "log.p")
expect_error(pfrechet(2, lower.tail = logical(0)), "lower.tail")

# NA stays NA and NaN stays NaN, told apart as R does.
na <- pgumbel2(c(NA, NaN, 2), 1, 1)
expect_true(is.na(na[1]) && !is.nan(na[1]))
expect_true(is.nan(na[2]))
expect_true(is.na(pgumbel2(2, NA, 1)) && !is.nan(pgumbel2(2, NA, 1)))
expect_true(is.nan(pgumbel2(2, NaN, 1)))
expect_true(is.na(pfrechet(NA_real_)) && !is.nan(pfrechet(NA_real_)))
expect_true(is.nan(pfrechet(NaN)))
# Any NA or NaN argument propagates, whatever the point.
expect_true(is.na(pgumbel2(0, NA, 1)) && !is.nan(pgumbel2(0, NA, 1)))
expect_true(is.nan(pgumbel2(0, 1, NaN, lower.tail = FALSE)))
expect_identical(pgumbel2(c(1, 1, 1), c(2, NA, 3) * 1, 1), c(exp(-1), NA, exp(-1)))
expect_identical(pgumbel2(0, 1, 1, log.p = TRUE), -Inf)

# Integers and logicals are numbers; anything else is refused.
expect_identical(pgumbel2(2L, 1L, 1L), pgumbel2(2, 1, 1))
expect_identical(pgumbel2(TRUE, 1, 1), pgumbel2(1, 1, 1))
expect_error(pgumbel2("2", 1, 1), "Non-numeric argument")
expect_error(pgumbel2(factor(2), 1, 1), "Non-numeric argument")
expect_error(pfrechet(list(2)), "Non-numeric argument")
expect_error(pgumbel2(2, 1 + 0i, 1), "Non-numeric argument")

# Below the support the lower tail is 0 and the upper 1; invalid parameters
# give NaN with R's warning, and NA or NaN arguments none.
expect_identical(pgumbel2(c(-2, -0.5, 0), c(2, 3, 1), 1), c(0, 0, 0))
expect_identical(pgumbel2(-1, 1, 1, lower.tail = FALSE), 1)
for (bad in list(c(2, -1, 1), c(2, 0, 1), c(2, 1, -1), c(2, 1, 0), c(2, Inf, 1), c(2, 1, Inf))) {
    expect_warning(v <- pgumbel2(bad[1], bad[2], bad[3]), "NaNs produced")
    expect_true(is.nan(v), info = paste(bad, collapse = " "))
}
expect_silent(pgumbel2(c(NA, NaN), 1, 1))

# pfrechet: the lower tail is 0 at and below loc; scale and shape must be
# positive.
expect_identical(pfrechet(c(-1, 0, 1), loc = 1), c(0, 0, 0))
expect_identical(pfrechet(0, lower.tail = FALSE), 1)
expect_identical(pfrechet(0, log.p = TRUE), -Inf)
expect_identical(pfrechet(0, lower.tail = FALSE, log.p = TRUE), 0)
expect_warning(s <- pfrechet(2, scale = -1), "NaNs produced")
expect_true(is.nan(s))
expect_warning(s <- pfrechet(2, shape = 0), "NaNs produced")
expect_true(is.nan(s))
expect_identical(pfrechet(Inf, shape = 2), 1)
# Its mapping: x = (q - loc) / scale, a = shape, b = 1.
expect_identical(pfrechet(7, loc = 2, scale = 4, shape = 1.5), pgumbel2((7 - 2) / 4, 1.5, 1))
expect_identical(pfrechet(7, 2, 4, 1.5, lower.tail = FALSE, log.p = TRUE),
                 pgumbel2((7 - 2) / 4, 1.5, 1, lower.tail = FALSE, log.p = TRUE))
