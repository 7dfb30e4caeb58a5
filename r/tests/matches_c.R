# pgumbel2 and dgumbel2 against the C++ API, bit for bit, at the points of
# a file of its values (r/ci.sh writes it with the vorn repository's
# tests/r_expected.cpp): the package computes with the same headers, so
# every value is the same, NaN and infinities included.  Not part of the
# package's own tests: the file comes from the repository.
#
#   Rscript r/tests/matches_c.R EXPECTED_FILE
library(vorn)
path <- commandArgs(trailingOnly = TRUE)[1]
lines <- readLines(path)
fields <- do.call(rbind, strsplit(lines[!startsWith(lines, "#")], " ", fixed = TRUE))
v <- matrix(as.numeric(fields), nrow(fields))
colnames(v) <- c("x", "a", "b", "cdf", "sf", "log_cdf", "log_sf", "pdf", "log_pdf")
x <- v[, "x"]; a <- v[, "a"]; b <- v[, "b"]
stopifnot(nrow(v) > 5000)
same <- function(got, want) got == want & sign(1 / got) == sign(1 / want) | (is.nan(got) & is.nan(want))
checks <- list(
    cdf = pgumbel2(x, a, b), sf = pgumbel2(x, a, b, lower.tail = FALSE),
    log_cdf = pgumbel2(x, a, b, log.p = TRUE), log_sf = pgumbel2(x, a, b, lower.tail = FALSE, log.p = TRUE),
    pdf = dgumbel2(x, a, b), log_pdf = dgumbel2(x, a, b, log = TRUE))
for (name in names(checks)) {
    ok <- same(checks[[name]], v[, name])
    if (!all(ok)) {
        stop(sprintf("%s differs from the C++ API's at %d of %d points", name, sum(!ok), nrow(v)))
    }
}
cat(sprintf("pgumbel2 and dgumbel2 are the C++ API's tails and density bit for bit at %d points\n", nrow(v)))
