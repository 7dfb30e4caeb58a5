# Time per element of the package's functions against evd's and R's own
# vectorised formulas, in one R process, on the same 10^6 inputs of a
# workload (narrow: x log-uniform over [1e-3, 1e3]; wide: over [1e-300,
# 1e300]; a and b uniform over [0.2, 5], probabilities uniform over (0,
# 1)), the runs interleaved; medians of RUNS runs in ns per element, and
# the ratios the goals are about.
#
#   Rscript r/bench/bench.R [narrow|wide] [RUNS]   (vorn installed; evd for the comparison)
#   Rscript r/bench/bench.R --smoke                (10^4 elements, once: that it runs)

args <- commandArgs(trailingOnly = TRUE)
smoke <- length(args) > 0 && args[1] == "--smoke"
workload <- if (smoke || length(args) == 0) "narrow" else args[1]
runs <- if (smoke) 1L else if (length(args) > 1) as.integer(args[2]) else 15L
n <- if (smoke) 1e4 else 1e6
stopifnot(runs >= 1, workload %in% c("narrow", "wide"))

library(vorn)
set.seed(20261223)
span <- if (workload == "wide") 300 else 3
q <- 10^runif(n, -span, span)
a <- runif(n, 0.2, 5)
b <- runif(n, 0.2, 5)
p <- runif(n)
scale <- b^(1 / a)

candidates <- list(
    "vorn dgumbel2" = function() dgumbel2(q, a, b),
    "vorn pgumbel2" = function() pgumbel2(q, a, b),
    "vorn pgumbel2 upper" = function() pgumbel2(q, a, b, lower.tail = FALSE),
    "vorn pgumbel2 log" = function() pgumbel2(q, a, b, log.p = TRUE),
    "vorn pgumbel2 upper log" = function() pgumbel2(q, a, b, lower.tail = FALSE, log.p = TRUE),
    "vorn qgumbel2" = function() qgumbel2(p, a, b),
    "vorn rgumbel2" = function() rgumbel2(n, a, b),
    "vorn pfrechet" = function() pfrechet(q, scale = scale, shape = a),
    "vorn dfrechet" = function() dfrechet(q, scale = scale, shape = a),
    "vorn qfrechet" = function() qfrechet(p, scale = scale, shape = a),
    "R a b q^(-a-1) e^(-b/q^a)" = function() a * b * q^(-a - 1) * exp(-b / q^a),
    "R (b / -log(p))^(1/a)" = function() (b / -log(p))^(1 / a),
    "R exp(-b / q^a)" = function() exp(-b / q^a),
    "R -expm1(-b / q^a)" = function() -expm1(-b / q^a),
    "R -b / q^a" = function() -b / q^a,
    "R log(-expm1(-b / q^a))" = function() log(-expm1(-b / q^a))
)
# The GEV and GPD at shapes of both signs, at points of their own support.
xi <- runif(n, -0.3, 0.3)
z <- qgev(p, shape = xi)
zp <- qgpd(p, shape = xi)
candidates[["vorn dgev"]] <- function() dgev(z, shape = xi)
candidates[["vorn pgev"]] <- function() pgev(z, shape = xi)
candidates[["vorn pgev upper"]] <- function() pgev(z, shape = xi, lower.tail = FALSE)
candidates[["vorn qgev"]] <- function() qgev(p, shape = xi)
candidates[["vorn dgpd"]] <- function() dgpd(zp, shape = xi)
candidates[["vorn pgpd"]] <- function() pgpd(zp, shape = xi)
candidates[["vorn qgpd"]] <- function() qgpd(p, shape = xi)
if (requireNamespace("evd", quietly = TRUE)) {
    candidates[["evd dfrechet"]] <- function() evd::dfrechet(q, scale = scale, shape = a)
    candidates[["evd pfrechet"]] <- function() evd::pfrechet(q, scale = scale, shape = a)
    candidates[["evd pfrechet upper"]] <- function() evd::pfrechet(q, scale = scale, shape = a, lower.tail = FALSE)
    candidates[["evd qfrechet"]] <- function() evd::qfrechet(p, scale = scale, shape = a)
    candidates[["evd rfrechet"]] <- function() evd::rfrechet(n, scale = scale, shape = a)
    # evd's GEV and GPD take one shape: the median of the shapes above.
    candidates[["vorn dgev, one shape"]] <- function() dgev(z, shape = 0.1)
    candidates[["vorn pgev, one shape"]] <- function() pgev(z, shape = 0.1)
    candidates[["vorn qgev, one shape"]] <- function() qgev(p, shape = 0.1)
    candidates[["vorn pgpd, one shape"]] <- function() pgpd(zp, shape = 0.1)
    candidates[["evd dgev"]] <- function() evd::dgev(z, shape = 0.1)
    candidates[["evd pgev"]] <- function() evd::pgev(z, shape = 0.1)
    candidates[["evd qgev"]] <- function() evd::qgev(p, shape = 0.1)
    candidates[["evd pgpd"]] <- function() evd::pgpd(zp, shape = 0.1)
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
cat(sprintf("%s, %s elements, %s workload, median of %d runs (ns per element)\n", R.version.string,
            format(n, big.mark = ","), workload, runs))
for (name in names(median_ns)) {
    cat(sprintf("  %-26s %8.2f   (min %.2f, max %.2f)\n", name, median_ns[[name]], min(times[, name]),
                max(times[, name])))
}
ratio <- function(what, of, goal) {
    if (all(c(what, of) %in% names(median_ns))) {
        cat(sprintf("  %-24s / %-24s = %5.3f   (goal <= %s)\n", what, of, median_ns[[what]] / median_ns[[of]], goal))
    }
}
cat("\n")
ratio("vorn dgumbel2", "evd dfrechet", "0.5")
ratio("vorn pgumbel2", "evd pfrechet", "0.5")
ratio("vorn pgumbel2 upper", "evd pfrechet upper", "0.5")
ratio("vorn qgumbel2", "evd qfrechet", "0.5")
ratio("vorn dgev, one shape", "evd dgev", "0.5")
ratio("vorn pgev, one shape", "evd pgev", "0.5")
ratio("vorn qgev, one shape", "evd qgev", "0.5")
ratio("vorn pgpd, one shape", "evd pgpd", "0.5")
ratio("vorn dfrechet", "evd dfrechet", "0.5")
ratio("vorn pfrechet", "evd pfrechet", "0.5")
ratio("vorn qfrechet", "evd qfrechet", "0.5")
ratio("vorn rgumbel2", "evd rfrechet", "1.0")
ratio("vorn dgumbel2", "R a b q^(-a-1) e^(-b/q^a)", "0.8")
ratio("vorn pgumbel2", "R exp(-b / q^a)", "0.8")
ratio("vorn pgumbel2 upper", "R -expm1(-b / q^a)", "0.8")
ratio("vorn qgumbel2", "R (b / -log(p))^(1/a)", "0.8")
ratio("vorn pgumbel2 log", "R -b / q^a", "0.8")
ratio("vorn pgumbel2 upper log", "R log(-expm1(-b / q^a))", "0.8")
