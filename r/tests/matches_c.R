# pgumbel2 against the C library, bit for bit, at the points of a file of
# its values (r/ci.sh writes it with the vorn repository's tests/r_expected.cpp):
# wherever the arguments are in the domain and x^a is a normal number, the
# tails are the C functions' and the log tails the C++ API's.  Not part of
# the package's own tests: the file comes from the repository's C library.
#
#   Rscript r/tests/matches_c.R EXPECTED_FILE
library(vorn)
path <- commandArgs(trailingOnly = TRUE)[1]
lines <- readLines(path)
fields <- do.call(rbind, strsplit(lines[!startsWith(lines, "#")], " ", fixed = TRUE))
v <- matrix(as.numeric(fields), nrow(fields))
colnames(v) <- c("x", "a", "b", "P", "Q", "logP", "logQ")
x <- v[, "x"]; a <- v[, "a"]; b <- v[, "b"]
power <- x^a
normal <- x > 0 & a > 0 & b > 0 & is.finite(b) & is.finite(power) & power >= 2^-1022
stopifnot(sum(normal) > 4000)
same <- function(got, want) all(got == want & sign(1 / got) == sign(1 / want) | (is.nan(got) & is.nan(want)))
checks <- list(
    P = pgumbel2(x, a, b), Q = pgumbel2(x, a, b, lower.tail = FALSE),
    logP = pgumbel2(x, a, b, log.p = TRUE), logQ = pgumbel2(x, a, b, lower.tail = FALSE, log.p = TRUE))
for (name in names(checks)) {
    if (!same(checks[[name]][normal], v[normal, name])) {
        stop(sprintf("pgumbel2 differs from the C library's %s at %d of %d points", name,
                     sum(!(checks[[name]] == v[, name])[normal]), sum(normal)))
    }
}
cat(sprintf("pgumbel2 is the C library's P, Q, log P and log Q bit for bit at %d points\n", sum(normal)))
