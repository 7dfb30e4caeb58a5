# The distribution functions.  The arguments go to C as they are: it
# coerces, recycles and keeps the attributes, as base R's p-functions do.

pgumbel2 <- function(q, a, b, lower.tail = TRUE, log.p = FALSE) {
    .Call(C_pgumbel2, q, a, b, lower.tail, log.p)
}

pfrechet <- function(q, loc = 0, scale = 1, shape = 1, lower.tail = TRUE, log.p = FALSE) {
    .Call(C_pfrechet, q, loc, scale, shape, lower.tail, log.p)
}
