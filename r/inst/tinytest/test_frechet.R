# pfrechet against the Frechet distribution computed by MPFR from the shape
# and the scale themselves (F = exp(-(x/s)^-alpha), G = 1 - F and their
# logarithms, correctly rounded to nearest).  Beside the library's own
# error, the mapping x = q / scale adds a rounding: the exponent t moves by
# alpha 2^-53 |t| more.

library(vorn)

# The reference tables come with the package's sources, not with the
# installed package: tests/tinytest.R says where they are.
if (!nzchar(Sys.getenv("VORN_TEST_DATA"))) exit_file("VORN_TEST_DATA is not set")
reference_path <- function(name) file.path(Sys.getenv("VORN_TEST_DATA"), name)

con <- file(reference_path("frechet_reference.txt"))
lines <- readLines(con)
close(con)
fields <- do.call(rbind, strsplit(lines[!startsWith(lines, "#")], " ", fixed = TRUE))
ref <- matrix(as.numeric(fields), nrow(fields))
colnames(ref) <- c("x", "alpha", "s", "b", "F", "G", "logF", "logG")
expect_true(nrow(ref) >= 90)

spacing <- function(y) {
    y <- abs(y)
    k <- floor(log2(y))
    k <- ifelse(2^k > y, k - 1, ifelse(2^(k + 1) <= y, k + 1, k))
    2^(k - 52)
}
ulp_error <- function(got, want) ifelse(got == want, 0, abs(got - want) / spacing(want))

x <- ref[, "x"]; alpha <- ref[, "alpha"]; s <- ref[, "s"]
f <- ref[, "F"]; g <- ref[, "G"]; t <- -ref[, "logF"]  # |t| = (x/s)^-alpha
# pow within 1.5 ulps (glibc), the division by s and the exponent's division
# each within half an ulp: t within dt; a factor two of margin.
dt <- 2 * t * ((1.5 + 0.5) * 2^-52 + (alpha + 1) * 2^-53)
moved <- f * expm1(dt)
expect_true(all(ulp_error(pfrechet(x, 0, s, alpha), f) <= 2 + moved / spacing(f)))
expect_true(all(ulp_error(pfrechet(x, 0, s, alpha, lower.tail = FALSE), g) <= 2 + moved / spacing(g)))
expect_true(all(ulp_error(pfrechet(x, 0, s, alpha, log.p = TRUE), -t) <= 1 + dt / spacing(t)))
change <- ifelse(t < log(2), (moved + 1.5 * spacing(g)) / g, (moved + 1.5 * spacing(f)) / g)
expect_true(all(ulp_error(pfrechet(x, 0, s, alpha, lower.tail = FALSE, log.p = TRUE), ref[, "logG"]) <=
                2.5 + change / spacing(ref[, "logG"])))
# Against evd's Frechet parameterisation: the same lower tail, where P is
# not far out.
ours <- pfrechet(c(0.5, 1, 2, 10), loc = 0.25, scale = 1.5, shape = 2.5)
expect_equal(ours, exp(-((c(0.5, 1, 2, 10) - 0.25) / 1.5)^-2.5), tolerance = 1e-14)
