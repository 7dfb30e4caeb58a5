# Time per element of pgumbel2() against evd::pfrechet() and R's own
# vectorised formula, in one R process, on the same 10^6 inputs (x
# log-uniform over [1e-3, 1e3], a and b uniform over [0.2, 5]), the runs
# interleaved; medians of RUNS runs in ns per element, and the ratios the
# goals are about.
#
#   Rscript r/bench/bench.R [RUNS]        (vorn installed; evd for the comparison)
#   Rscript r/bench/bench.R --smoke       (10^4 elements, once: that it runs)

args <- commandArgs(trailingOnly = TRUE)
smoke <- length(args) > 0 && args[1] == "--smoke"
runs <- if (smoke) 1L else if (length(args) > 0) as.integer(args[1]) else 15L
n <- if (smoke) 1e4 else 1e6
stopifnot(runs >= 1)

library(vorn)
set.seed(20261223)
q <- 10^runif(n, -3, 3)
a <- runif(n, 0.2, 5)
b <- runif(n, 0.2, 5)
scale <- b^(1 / a)

candidates <- list(
    "vorn lower" = function() pgumbel2(q, a, b),
    "vorn upper" = function() pgumbel2(q, a, b, lower.tail = FALSE),
    "R exp(-b / q^a)" = function() exp(-b / q^a),
    "R -expm1(-b / q^a)" = function() -expm1(-b / q^a)
)
if (requireNamespace("evd", quietly = TRUE)) {
    candidates[["evd lower"]] <- function() evd::pfrechet(q, scale = scale, shape = a)
    candidates[["evd upper"]] <- function() evd::pfrechet(q, scale = scale, shape = a, lower.tail = FALSE)
} else {
    cat("(evd is not installed: no comparison with it)\n")
}

for (fn in candidates) invisible(fn())  # warm up
times <- matrix(NA_real_, runs, length(candidates), dimnames = list(NULL, names(candidates)))
for (r in seq_len(runs)) {
    for (name in names(candidates)) {
        t0 <- as.numeric(Sys.time())
        invisible(candidates[[name]]())
        times[r, name] <- (as.numeric(Sys.time()) - t0) * 1e9 / n
    }
}
median_ns <- apply(times, 2, median)
cat(sprintf("%s, %s elements, median of %d runs (ns per element)\n", R.version.string, format(n, big.mark = ","), runs))
for (name in names(median_ns)) {
    cat(sprintf("  %-20s %8.2f   (min %.2f, max %.2f)\n", name, median_ns[[name]], min(times[, name]),
                max(times[, name])))
}
ratio <- function(what, of, goal) {
    if (all(c(what, of) %in% names(median_ns))) {
        cat(sprintf("  %-12s / %-20s = %5.3f   (goal <= %s)\n", what, of, median_ns[[what]] / median_ns[[of]], goal))
    }
}
cat("\n")
ratio("vorn lower", "evd lower", "0.6")
ratio("vorn upper", "evd upper", "0.6")
ratio("vorn lower", "R exp(-b / q^a)", "1.0")
ratio("vorn upper", "R -expm1(-b / q^a)", "1.0")
