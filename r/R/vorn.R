# The distribution's d, p, q and r functions.  The arguments go to C as they
# are: it coerces, recycles and keeps the attributes, as base R's do.

dgumbel2 <- function(x, a, b, log = FALSE) {
    .Call(C_dgumbel2, x, a, b, log)
}

pgumbel2 <- function(q, a, b, lower.tail = TRUE, log.p = FALSE) {
    .Call(C_pgumbel2, q, a, b, lower.tail, log.p)
}

qgumbel2 <- function(p, a, b, lower.tail = TRUE, log.p = FALSE) {
    .Call(C_qgumbel2, p, a, b, lower.tail, log.p)
}

rgumbel2 <- function(n, a, b) {
    .Call(C_rgumbel2, n, a, b)
}

dfrechet <- function(x, loc = 0, scale = 1, shape = 1, log = FALSE) {
    .Call(C_dfrechet, x, loc, scale, shape, log)
}

pfrechet <- function(q, loc = 0, scale = 1, shape = 1, lower.tail = TRUE, log.p = FALSE) {
    .Call(C_pfrechet, q, loc, scale, shape, lower.tail, log.p)
}

qfrechet <- function(p, loc = 0, scale = 1, shape = 1, lower.tail = TRUE, log.p = FALSE) {
    .Call(C_qfrechet, p, loc, scale, shape, lower.tail, log.p)
}

rfrechet <- function(n, loc = 0, scale = 1, shape = 1) {
    .Call(C_rfrechet, n, loc, scale, shape)
}

# The probability of (lower, upper], or its log (the log of P(upper) -
# P(lower), computed so that it keeps its digits where both ends lie far in
# one tail).
pgumbel2_interval <- function(lower, upper, a, b, log.p = FALSE) {
    .Call(C_pgumbel2_interval, lower, upper, a, b, log.p)
}

pfrechet_interval <- function(lower, upper, loc = 0, scale = 1, shape = 1, log.p = FALSE) {
    .Call(C_pfrechet_interval, lower, upper, loc, scale, shape, log.p)
}

dgev <- function(x, loc = 0, scale = 1, shape = 0, log = FALSE) {
    .Call(C_dgev, x, loc, scale, shape, log)
}

pgev <- function(q, loc = 0, scale = 1, shape = 0, lower.tail = TRUE, log.p = FALSE) {
    .Call(C_pgev, q, loc, scale, shape, lower.tail, log.p)
}

qgev <- function(p, loc = 0, scale = 1, shape = 0, lower.tail = TRUE, log.p = FALSE) {
    .Call(C_qgev, p, loc, scale, shape, lower.tail, log.p)
}

rgev <- function(n, loc = 0, scale = 1, shape = 0) {
    .Call(C_rgev, n, loc, scale, shape)
}

pgev_interval <- function(lower, upper, loc = 0, scale = 1, shape = 0, log.p = FALSE) {
    .Call(C_pgev_interval, lower, upper, loc, scale, shape, log.p)
}

dgpd <- function(x, loc = 0, scale = 1, shape = 0, log = FALSE) {
    .Call(C_dgpd, x, loc, scale, shape, log)
}

pgpd <- function(q, loc = 0, scale = 1, shape = 0, lower.tail = TRUE, log.p = FALSE) {
    .Call(C_pgpd, q, loc, scale, shape, lower.tail, log.p)
}

qgpd <- function(p, loc = 0, scale = 1, shape = 0, lower.tail = TRUE, log.p = FALSE) {
    .Call(C_qgpd, p, loc, scale, shape, lower.tail, log.p)
}

rgpd <- function(n, loc = 0, scale = 1, shape = 0) {
    .Call(C_rgpd, n, loc, scale, shape)
}

pgpd_interval <- function(lower, upper, loc = 0, scale = 1, shape = 0, log.p = FALSE) {
    .Call(C_pgpd_interval, lower, upper, loc, scale, shape, log.p)
}
