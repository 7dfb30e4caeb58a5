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

# Within an ulp of the exact value, on every platform: the exact value
# rounded down or up (the reference's P_down and P_up columns, and so on);
# r/ci.sh holds pgumbel2 to the C++ API's bits at these points too.
valid <- ref$x > 0 & ref$a > 0 & ref$b > 0 & is.finite(ref$x) & is.finite(ref$a) & is.finite(ref$b)
expect_true(sum(valid) > 4000)
x <- ref$x[valid]; a <- ref$a[valid]; b <- ref$b[valid]
faithful <- function(got, name, label) {
    ok <- got == ref[[paste0(name, "_down")]][valid] | got == ref[[paste0(name, "_up")]][valid]
    expect_true(all(ok), info = paste(label, "at", paste(which(!ok)[1:3], collapse = " ")))
}
faithful(pgumbel2(x, a, b), "P", "P")
faithful(pgumbel2(x, a, b, lower.tail = FALSE), "Q", "Q")
faithful(pgumbel2(x, a, b, log.p = TRUE), "logP", "log P")
faithful(pgumbel2(x, a, b, lower.tail = FALSE, log.p = TRUE), "logQ", "log Q")

# The far tails, where 1 - P and the log of an underflowed tail fail.
expect_identical(pgumbel2(1e10, 2, 1, lower.tail = FALSE), 1e-20)
expect_equal(pgumbel2(1e200, 2, 1, lower.tail = FALSE, log.p = TRUE), -921.0340371976183, tolerance = 1e-15)
expect_identical(pgumbel2(1e-100, 2, 1, log.p = TRUE), -1e200)
expect_equal(pgumbel2(50, 20, 1, lower.tail = FALSE, log.p = TRUE), -78.24046010856293, tolerance = 1e-15)
expect_identical(pfrechet(1e10, shape = 2, lower.tail = FALSE), 1e-20)
expect_true(is.finite(pfrechet(1e200, shape = 2, lower.tail = FALSE, log.p = TRUE)))
