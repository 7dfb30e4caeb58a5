# The values: within the derived error bounds of the MPFR references (the
# vorn repository's tests/log_accuracy_test.cpp derives them), to nearest.
# (r/ci.sh holds them to the C library bit for bit besides.)

library(vorn)

extdata <- function(name) system.file("extdata", name, package = "vorn")

# A table of hexadecimal floats, its columns named by the "# name ..." line.
read_hex <- function(name, first) {
    con <- file(extdata(name))
    lines <- readLines(con)
    close(con)
    header <- strsplit(sub("^# ", "", grep(paste0("^# ", first, " "), lines, value = TRUE)[1]), " ")[[1]]
    body <- strsplit(lines[!startsWith(lines, "#")], " ", fixed = TRUE)
    columns <- lapply(seq_along(header), function(k) vapply(body, `[`, "", k))
    names(columns) <- header
    lapply(columns, function(v) if (all(grepl("^-?(0x|inf|nan)", v))) as.numeric(v) else v)
}

same_bits <- function(got, want) identical(got, want) || all((got == want & sign(1 / got) == sign(1 / want)) |
                                                              (is.nan(got) & is.nan(want)))

x86_64_glibc <- R.version$arch == "x86_64" && Sys.info()[["sysname"]] == "Linux"

ref <- read_hex("gumbel2_reference.txt", "group")
expect_true(length(ref$x) > 5000)

# The math library's measured distances (tests/data/mathlib_ulps.txt), to
# nearest, for this platform.
ulps <- read.table(extdata("mathlib_ulps.txt"), comment.char = "#",
                   col.names = c("platform", "mode", "pow", "exp", "expm1", "log", "log1p"))
row <- ulps[ulps$platform == "x86_64-glibc" & ulps$mode == "nearest", ]
if (x86_64_glibc && nrow(row) == 1) {
    d <- as.list(row)
    spacing <- function(y) {
        y <- abs(y)
        k <- floor(log2(ifelse(y > 0 & is.finite(y), y, 1)))
        k <- ifelse(2^k > y, k - 1, ifelse(2^(k + 1) <= y, k + 1, k))  # log2 may round across a power of two
        ifelse(is.infinite(y), 2^971, ifelse(y < 2^-1022, 2^-1074, 2^(k - 52)))
    }
    ulp_error <- function(got, want) {
        err <- abs(got - want) / spacing(want)
        ifelse(got == want | (is.nan(got) & is.nan(want)), 0, ifelse(is.nan(err), Inf, err))
    }
    e <- 2^-53
    u <- abs(ref$u); t <- ref$t; at <- abs(t); p <- ref$P; q <- ref$Q
    normal <- u >= 2^-1022 & is.finite(u)
    # The computed exponent within [t - below, t + above] where u is normal.
    du <- (d$pow + 0.5) * spacing(u)
    spread <- du + u * e
    below <- ifelse(u - du > 0, at * (spread / (u - du)) + 2^-1075, Inf)
    above <- at * (spread / (u + du)) + 2^-1075
    moved_for <- function(below, above) {
        m <- pmax(p * -expm1(-below), ifelse(above < 700, p * expm1(above), exp(t + above)))
        ifelse(is.infinite(t), 0, m)
    }
    moved <- moved_for(below, above)

    # P and Q where u is normal.
    growth <- pmin(1 + 2 * moved / pmax(p, 2^-1074), 2^1000)
    bound <- function(f, y) ((f + 0.5) * growth + 0.5 + moved / spacing(y)) * (1 + 2^-30)
    err_p <- ulp_error(pgumbel2(ref$x, ref$a, ref$b), p)
    err_q <- ulp_error(pgumbel2(ref$x, ref$a, ref$b, lower.tail = FALSE), q)
    expect_true(all((err_p <= bound(d$exp, p))[normal]))
    expect_true(all((err_q <= bound(d$expm1, q))[normal]))

    # log P and log Q everywhere.
    lp <- ref$logP; lq <- ref$logQ
    log_q_bound <- function(below, above) {
        m <- moved_for(below, above)
        dq <- m + (d$expm1 + 0.5) * spacing(q + m)
        dp <- m + (d$exp + 0.5) * spacing(p + m)
        upper <- t > -log(2)
        change <- ifelse(upper, ifelse(dq < q, dq / (q - dq), Inf), ifelse(dp < q, dp / (q - dp), Inf))
        change / spacing(lq) + ifelse(upper, d$log + ifelse(t >= -2^-26, 0.5, 0), d$log1p) + 1
    }
    formula_p <- pmax(below, above) / spacing(lp) + 0.5
    formula_q <- ifelse(at < 2^-1021, 1.01, 0)
    formula_q <- ifelse(at >= 2^-1023, pmax(formula_q, log_q_bound(below, above)), formula_q)
    c4 <- ifelse(abs(ref$a) > 2000, 4, 1)
    rel <- (c4 * (d$pow + 0.5) + d$exp + 0.5) * 2^-52 + 12 * e
    rescaled_p <- ifelse(is.infinite(lp), 1.5, rel * (1 + rel) * abs(lp) / spacing(lp) + ifelse(abs(lp) < 2^-1022, 1, 0) + 0.5)
    dt <- rel * (1 + rel) * at
    rescaled_q <- ifelse(at < 2^-1022 | is.infinite(at), 1.5, log_q_bound(dt, dt))
    lx <- log(ref$x); lb <- log(ref$b)
    saturated_q <- ifelse(ref$x > 1, ((d$log + 0.5) * (spacing(lb) + abs(ref$a) * spacing(lx)) +
                                      e * abs(ref$a * lx)) / spacing(lq) + 1.5, 1.5)
    edge <- (u >= 2^-1024 & u < 2^-1020) | (u >= 2^1020 & is.finite(u))
    powers <- abs(ref$a * log2(ref$x))
    pick <- function(use, v) ifelse(use & !is.nan(v), v, 0)
    bound_p <- pmax(pick(normal | edge, formula_p), pick((!normal | edge) & powers < 4200, rescaled_p),
                    pick((!normal | edge) & powers > 4000, 1.5)) * (1 + 2^-30)
    bound_q <- pmax(pick(normal | edge, formula_q), pick((!normal | edge) & powers < 4200, rescaled_q),
                    pick((!normal | edge) & powers > 4000, saturated_q)) * (1 + 2^-30)
    err_lp <- ulp_error(pgumbel2(ref$x, ref$a, ref$b, log.p = TRUE), lp)
    err_lq <- ulp_error(pgumbel2(ref$x, ref$a, ref$b, lower.tail = FALSE, log.p = TRUE), lq)
    expect_true(all(is.finite(bound_p) & is.finite(bound_q)))
    expect_true(all(err_lp <= bound_p), info = paste(which(err_lp > bound_p)[1:3], collapse = " "))
    expect_true(all(err_lq <= bound_q), info = paste(which(err_lq > bound_q)[1:3], collapse = " "))
}

# The far tails, where 1 - P and the log of an underflowed tail fail.
expect_identical(pgumbel2(1e10, 2, 1, lower.tail = FALSE), 1e-20)
expect_equal(pgumbel2(1e200, 2, 1, lower.tail = FALSE, log.p = TRUE), -921.0340371976183, tolerance = 1e-15)
expect_identical(pgumbel2(1e-100, 2, 1, log.p = TRUE), -1e200)
expect_equal(pgumbel2(50, 20, 1, lower.tail = FALSE, log.p = TRUE), -78.24046010856293, tolerance = 1e-15)
expect_identical(pfrechet(1e10, shape = 2, lower.tail = FALSE), 1e-20)
expect_true(is.finite(pfrechet(1e200, shape = 2, lower.tail = FALSE, log.p = TRUE)))
