# The tails' values against MPFR's, and the far tails.

library(vorn)

# The reference tables come with the package's sources, not with the
# installed package: tests/tinytest.R says where they are.
if (!nzchar(Sys.getenv("VORN_TEST_DATA"))) exit_file("VORN_TEST_DATA is not set")
reference_path <- function(name) file.path(Sys.getenv("VORN_TEST_DATA"), name)

# A table of hexadecimal floats, its columns named by the "# name ..." line.
read_hex <- function(name, first) {
    con <- file(reference_path(name))
    lines <- readLines(con)
    close(con)
    header <- strsplit(sub("^# ", "", grep(paste0("^# ", first, " "), lines, value = TRUE)[1]), " ")[[1]]
    body <- strsplit(lines[!startsWith(lines, "#")], " ", fixed = TRUE)
    columns <- lapply(seq_along(header), function(k) vapply(body, `[`, "", k))
    names(columns) <- header
    lapply(columns, function(v) if (all(grepl("^-?(0x|inf|nan)", v))) as.numeric(v) else v)
}

ref <- read_hex("gumbel2_reference.txt", "group")
expect_true(length(ref$x) > 5000)

# Within loose bounds of MPFR's values, to nearest, on every platform: the
# error of each tail is the exponent's relative error (pow's, the
# division's, and for a power beyond range its rescaling's, within 2^-48)
# times |t|, plus the last steps' few ulps.  The per-point budgets are the
# C++ tests' (tests/log_accuracy_test.cpp, derived in docs/accuracy.md), and
# r/ci.sh holds pgumbel2 to the C++ API's bits at these points.
valid <- ref$x > 0 & ref$a > 0 & ref$b > 0 & is.finite(ref$x) & is.finite(ref$a) & is.finite(ref$b)
expect_true(sum(valid) > 4000)
x <- ref$x[valid]; a <- ref$a[valid]; b <- ref$b[valid]
at <- abs(ref$t[valid])
tiny <- 2^-1074
dt <- 2^-48 * at
within <- function(got, want, allowed, label) {
    ok <- got == want | abs(got - want) <= allowed
    expect_true(all(ok), info = paste(label, "at", paste(which(!ok)[1:3], collapse = " ")))
}
p <- ref$P[valid]; q <- ref$Q[valid]; lp <- ref$logP[valid]; lq <- ref$logQ[valid]
within(pgumbel2(x, a, b), p, p * (expm1(pmin(dt, 700)) + 2^-50) + tiny, "P")
within(pgumbel2(x, a, b, lower.tail = FALSE), q, ifelse(at < 1, q * 2^-48, (p + q) * (dt + 2^-50)) + tiny, "Q")
within(pgumbel2(x, a, b, log.p = TRUE), lp, abs(lp) * 2^-48 + tiny, "log P")
# log Q: the absolute error is Q's relative error where t is small, and
# the terms' ulps where log Q = log b - a log x is far out.
dlq <- ifelse(at < 1, 2^-48, pmin(dt, 1) + 2^-48) + abs(lq) * 2^-48 + 2^-48 * abs(a * log(x))
within(pgumbel2(x, a, b, lower.tail = FALSE, log.p = TRUE), lq, dlq + tiny, "log Q")

# The far tails, where 1 - P and the log of an underflowed tail fail.
expect_identical(pgumbel2(1e10, 2, 1, lower.tail = FALSE), 1e-20)
expect_equal(pgumbel2(1e200, 2, 1, lower.tail = FALSE, log.p = TRUE), -921.0340371976183, tolerance = 1e-15)
expect_identical(pgumbel2(1e-100, 2, 1, log.p = TRUE), -1e200)
expect_equal(pgumbel2(50, 20, 1, lower.tail = FALSE, log.p = TRUE), -78.24046010856293, tolerance = 1e-15)
expect_identical(pfrechet(1e10, shape = 2, lower.tail = FALSE), 1e-20)
expect_true(is.finite(pfrechet(1e200, shape = 2, lower.tail = FALSE, log.p = TRUE)))
