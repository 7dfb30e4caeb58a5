# The distributions' d, p, q, r and h functions and the probabilities of
# intervals.  The arguments go to C as they are: it coerces, recycles
# and keeps the attributes, as base R's do.
# Written by table/generate.py from table/functions.toml: do not edit.

dgumbel2 <- function(x, a, b, log = FALSE) {
    .Call(C_vorn_evaluate, 0L, c(0L, 1L), x, list(a, b), list(log = log))
}

pgumbel2 <- function(q, a, b, lower.tail = TRUE, log.p = FALSE) {
    .Call(C_vorn_evaluate, 0L, c(3L, 5L, 2L, 4L), q, list(a, b), list(lower.tail = lower.tail, log.p = log.p))
}

qgumbel2 <- function(p, a, b, lower.tail = TRUE, log.p = FALSE) {
    .Call(C_vorn_evaluate, 0L, c(7L, 9L, 6L, 8L), p, list(a, b), list(lower.tail = lower.tail, log.p = log.p))
}

hgumbel2 <- function(x, a, b, log = FALSE) {
    .Call(C_vorn_evaluate, 0L, c(10L, 11L), x, list(a, b), list(log = log))
}

rgumbel2 <- function(n, a, b) {
    .Call(C_vorn_random, 0L, 6L, n, list(a, b))
}

# The probability of (lower, upper], or its log (computed so that it keeps
# its digits where both ends lie far in one tail).
pgumbel2_interval <- function(lower, upper, a, b, log.p = FALSE) {
    .Call(C_vorn_interval, 0L, lower, upper, list(a, b), log.p)
}

dfrechet <- function(x, loc = 0, scale = 1, shape = 1, log = FALSE) {
    .Call(C_vorn_evaluate, 1L, c(0L, 1L), x, list(loc, scale, shape), list(log = log))
}

pfrechet <- function(q, loc = 0, scale = 1, shape = 1, lower.tail = TRUE, log.p = FALSE) {
    .Call(C_vorn_evaluate, 1L, c(3L, 5L, 2L, 4L), q, list(loc, scale, shape),
          list(lower.tail = lower.tail, log.p = log.p))
}

qfrechet <- function(p, loc = 0, scale = 1, shape = 1, lower.tail = TRUE, log.p = FALSE) {
    .Call(C_vorn_evaluate, 1L, c(7L, 9L, 6L, 8L), p, list(loc, scale, shape),
          list(lower.tail = lower.tail, log.p = log.p))
}

hfrechet <- function(x, loc = 0, scale = 1, shape = 1, log = FALSE) {
    .Call(C_vorn_evaluate, 1L, c(10L, 11L), x, list(loc, scale, shape), list(log = log))
}

rfrechet <- function(n, loc = 0, scale = 1, shape = 1) {
    .Call(C_vorn_random, 1L, 6L, n, list(loc, scale, shape))
}

# The probability of (lower, upper], or its log (computed so that it keeps
# its digits where both ends lie far in one tail).
pfrechet_interval <- function(lower, upper, loc = 0, scale = 1, shape = 1, log.p = FALSE) {
    .Call(C_vorn_interval, 1L, lower, upper, list(loc, scale, shape), log.p)
}

dgev <- function(x, loc = 0, scale = 1, shape = 0, log = FALSE) {
    .Call(C_vorn_evaluate, 2L, c(0L, 1L), x, list(loc, scale, shape), list(log = log))
}

pgev <- function(q, loc = 0, scale = 1, shape = 0, lower.tail = TRUE, log.p = FALSE) {
    .Call(C_vorn_evaluate, 2L, c(3L, 5L, 2L, 4L), q, list(loc, scale, shape),
          list(lower.tail = lower.tail, log.p = log.p))
}

qgev <- function(p, loc = 0, scale = 1, shape = 0, lower.tail = TRUE, log.p = FALSE) {
    .Call(C_vorn_evaluate, 2L, c(7L, 9L, 6L, 8L), p, list(loc, scale, shape),
          list(lower.tail = lower.tail, log.p = log.p))
}

hgev <- function(x, loc = 0, scale = 1, shape = 0, log = FALSE) {
    .Call(C_vorn_evaluate, 2L, c(10L, 11L), x, list(loc, scale, shape), list(log = log))
}

rgev <- function(n, loc = 0, scale = 1, shape = 0) {
    .Call(C_vorn_random, 2L, 6L, n, list(loc, scale, shape))
}

# The probability of (lower, upper], or its log (computed so that it keeps
# its digits where both ends lie far in one tail).
pgev_interval <- function(lower, upper, loc = 0, scale = 1, shape = 0, log.p = FALSE) {
    .Call(C_vorn_interval, 2L, lower, upper, list(loc, scale, shape), log.p)
}

dgpd <- function(x, loc = 0, scale = 1, shape = 0, log = FALSE) {
    .Call(C_vorn_evaluate, 3L, c(0L, 1L), x, list(loc, scale, shape), list(log = log))
}

pgpd <- function(q, loc = 0, scale = 1, shape = 0, lower.tail = TRUE, log.p = FALSE) {
    .Call(C_vorn_evaluate, 3L, c(3L, 5L, 2L, 4L), q, list(loc, scale, shape),
          list(lower.tail = lower.tail, log.p = log.p))
}

qgpd <- function(p, loc = 0, scale = 1, shape = 0, lower.tail = TRUE, log.p = FALSE) {
    .Call(C_vorn_evaluate, 3L, c(7L, 9L, 6L, 8L), p, list(loc, scale, shape),
          list(lower.tail = lower.tail, log.p = log.p))
}

hgpd <- function(x, loc = 0, scale = 1, shape = 0, log = FALSE) {
    .Call(C_vorn_evaluate, 3L, c(10L, 11L), x, list(loc, scale, shape), list(log = log))
}

rgpd <- function(n, loc = 0, scale = 1, shape = 0) {
    .Call(C_vorn_random, 3L, 6L, n, list(loc, scale, shape))
}

# The probability of (lower, upper], or its log (computed so that it keeps
# its digits where both ends lie far in one tail).
pgpd_interval <- function(lower, upper, loc = 0, scale = 1, shape = 0, log.p = FALSE) {
    .Call(C_vorn_interval, 3L, lower, upper, list(loc, scale, shape), log.p)
}
