# dgumbel2, qgumbel2, rgumbel2 and their Frechet forms: base R's
# conventions, values against MPFR's, and the variates' distribution.

library(vorn)

# The reference tables come with the package's sources, not with the
# installed package: tests/tinytest.R says where they are.
if (!nzchar(Sys.getenv("VORN_TEST_DATA"))) exit_file("VORN_TEST_DATA is not set")
reference_path <- function(name) file.path(Sys.getenv("VORN_TEST_DATA"), name)

read_reference <- function(name) {
    con <- file(reference_path(name))
    lines <- readLines(con)
    close(con)
    strsplit(lines[!startsWith(lines, "#")], " ", fixed = TRUE)
}
fields <- read_reference("gumbel2_distribution.txt")
kind <- vapply(fields, `[`, "", 1)

# Quantiles, each way in, against MPFR's values: within an ulp of the exact
# value, that is, the exact value rounded down or up (the table's columns
# after it rounded to nearest and upward).
q <- do.call(rbind, fields[kind == "quantile"])
expect_true(nrow(q) >= 1000)
v <- as.numeric(q[, 3]); a <- as.numeric(q[, 4]); b <- as.numeric(q[, 5])
up <- as.numeric(q[, 7]); down <- as.numeric(q[, 8])
got <- numeric(length(v))
ways <- list(ppf = c(TRUE, FALSE), isf = c(FALSE, FALSE), ppf_from_log = c(TRUE, TRUE), isf_from_log = c(FALSE, TRUE))
for (way in names(ways)) {
    i <- q[, 2] == way
    got[i] <- qgumbel2(v[i], a[i], b[i], lower.tail = ways[[way]][1], log.p = ways[[way]][2])
}
expect_true(all(got == down | got == up))
# b / w beyond the range of doubles, x well inside it: (1e300 / 1e-300)^(1/3).
expect_equal(qgumbel2(-1e-300, 3, 1e300, log.p = TRUE), 1e200, tolerance = 1e-15)
expect_equal(qfrechet(-1e-300, scale = 1e100, shape = 2, log.p = TRUE), 1e250, tolerance = 1e-15)

# The Frechet distribution against MPFR's values, beyond range included
# ((x - loc) / scale overflowing or underflowing): pdf, logpdf, cdf, sf,
# logcdf, logsf, each within an ulp of the exact value (each has four
# columns: to nearest, upward, downward, toward zero).
fr <- do.call(rbind, fields[kind == "frechet"])
expect_true(nrow(fr) >= 200)
num <- matrix(as.numeric(fr[, -1]), nrow(fr))
x <- num[, 1]; shape <- num[, 2]; loc <- num[, 3]; scale <- num[, 4]
values <- list(dfrechet(x, loc, scale, shape), dfrechet(x, loc, scale, shape, log = TRUE),
               pfrechet(x, loc, scale, shape), pfrechet(x, loc, scale, shape, lower.tail = FALSE),
               pfrechet(x, loc, scale, shape, log.p = TRUE),
               pfrechet(x, loc, scale, shape, lower.tail = FALSE, log.p = TRUE))
for (k in seq_along(values)) {
    up <- num[, 4 * k + 2]
    down <- num[, 4 * k + 3]
    expect_true(all(values[[k]] == down | values[[k]] == up), info = paste("Frechet function", k))
}

# The density where x^a leaves the range of doubles: its log is
# log(a b) - (a + 1) log x - b x^-a.
expect_equal(dgumbel2(1e200, 2, 1, log = TRUE), log(2) - 3 * 200 * log(10), tolerance = 1e-15)
expect_equal(dgumbel2(1e-200, 0.5, 1, log = TRUE), log(0.5) + 1.5 * 200 * log(10) - 1e100, tolerance = 1e-15)
expect_identical(dgumbel2(1e200, 2, 1), 0)
expect_equal(dgumbel2(c(0.5, 1, 2), 2, 3), 6 * c(0.5, 1, 2)^-3 * exp(-3 * c(0.5, 1, 2)^-2), tolerance = 1e-14)
expect_equal(log(dgumbel2(c(0.5, 1, 2), 2, 3)), dgumbel2(c(0.5, 1, 2), 2, 3, log = TRUE), tolerance = 1e-14)
# The density integrates to the lower tail.
expect_equal(integrate(dgumbel2, 0, 3, a = 2.5, b = 1.5)$value, pgumbel2(3, 2.5, 1.5), tolerance = 1e-8)
expect_equal(dfrechet(3, loc = 1, scale = 2, shape = 2.5), dgumbel2(1, 2.5, 1) / 2, tolerance = 1e-15)

# Outside the support and at its ends.
expect_identical(dgumbel2(c(-1, 0, Inf), 2, 1), c(0, 0, 0))
expect_identical(dgumbel2(c(-1, 0), 2, 1, log = TRUE), c(-Inf, -Inf))
expect_identical(dfrechet(c(0.5, 1), loc = 1, shape = 2), c(0, 0))
expect_identical(qgumbel2(c(0, 1), 2, 1), c(0, Inf))
expect_identical(qgumbel2(c(0, 1), 2, 1, lower.tail = FALSE), c(Inf, 0))
expect_identical(qgumbel2(c(-Inf, 0), 2, 1, log.p = TRUE), c(0, Inf))
expect_identical(qfrechet(c(0, 1), loc = 3, shape = 2), c(3, Inf))

# Invalid parameters and probabilities: NaN, with base R's warning; NA and
# NaN arguments propagate without it.
expect_warning(r <- dgumbel2(1, -2, 1), "NaNs produced")
expect_true(is.nan(r))
expect_warning(r <- dgumbel2(1, 2, Inf), "NaNs produced")
expect_true(is.nan(r))
expect_warning(r <- qgumbel2(c(-0.5, 1.5), 2, 1), "NaNs produced")
expect_true(all(is.nan(r)))
expect_warning(r <- qgumbel2(0.5, 2, 1, log.p = TRUE), "NaNs produced")
expect_true(is.nan(r))
expect_warning(r <- dfrechet(2, scale = -1), "NaNs produced")
expect_true(is.nan(r))
expect_warning(r <- qfrechet(0.5, loc = Inf), "NaNs produced")
expect_true(is.nan(r))
expect_silent(r <- qgumbel2(c(NA, NaN, 0.5), 2, 1))
expect_true(is.na(r[1]) && !is.nan(r[1]) && is.nan(r[2]) && !is.na(r[3]))
expect_silent(r <- dgumbel2(2, c(NA, NaN), 1))
expect_true(is.na(r[1]) && !is.nan(r[1]) && is.nan(r[2]))
expect_identical(names(dgumbel2(c(u = 1, v = 2), 2, 1)), c("u", "v"))
expect_identical(dim(qgumbel2(matrix(0.5, 2, 2), 2, 1)), c(2L, 2L))
expect_identical(qgumbel2(numeric(0), 2, 1), numeric(0))

# The quantile inverts the tails, each way in, where the tail is below 1/2
# (beyond, x is ill-conditioned in the tail) and above the least normal.
x <- 10^seq(-3, 3, length.out = 301)
for (lower in c(TRUE, FALSE)) {
    for (logp in c(FALSE, TRUE)) {
        p <- pgumbel2(x, 2.5, 1.5, lower, logp)
        kept <- if (logp) p < log(0.5) & p > -700 else p < 0.5 & p > 1e-300
        expect_true(sum(kept) >= 10)
        back <- qgumbel2(p[kept], 2.5, 1.5, lower, logp)
        expect_equal(back, x[kept], tolerance = 1e-13, info = paste(lower, logp))
    }
}
# Far in the upper tail, where 1 - Q has no digits: log q = -1000.
expect_equal(pgumbel2(qgumbel2(-1000, 2, 1, FALSE, TRUE), 2, 1, FALSE, TRUE), -1000, tolerance = 1e-13)

# Variates: by inversion, one uniform draw each, in order, so that set.seed
# reproduces them and they are the quantiles of runif's values.
set.seed(20261224)
r1 <- rgumbel2(1000, c(1.5, 3), 2)
set.seed(20261224)
u <- runif(1000)
expect_identical(r1, qgumbel2(u, c(1.5, 3), 2))
set.seed(20261224)
expect_identical(rgumbel2(1000, c(1.5, 3), 2), r1)
set.seed(7)
rf <- rfrechet(500, loc = 1, scale = 2, shape = 3)
set.seed(7)
expect_identical(rf, qfrechet(runif(500), loc = 1, scale = 2, shape = 3))
# n as rweibull reads it: a length other than one is the number wanted.
expect_identical(length(rgumbel2(c(9, 9, 9), 2, 1)), 3L)
expect_identical(rgumbel2(0, 2, 1), numeric(0))
expect_error(rgumbel2(-1, 2, 1), "invalid arguments")
expect_error(rgumbel2(NA, 2, 1), "invalid arguments")
expect_warning(r <- rgumbel2(3, c(2, -1, 2), 1), "NAs produced")
expect_identical(is.nan(r), c(FALSE, TRUE, FALSE))
# Their distribution: a Kolmogorov-Smirnov test against pgumbel2 (with a
# fixed seed; a wrong shape or factor fails it by far).
set.seed(11)
expect_true(ks.test(rgumbel2(5000, 2.5, 1.5), pgumbel2, 2.5, 1.5)$p.value > 0.01)
expect_true(ks.test(rgumbel2(5000, 2.5, 1.5), pgumbel2, 2.5, 1.7)$p.value < 1e-6)
expect_true(ks.test(rfrechet(5000, 1, 2, 3), pfrechet, 1, 2, 3)$p.value > 0.01)
