\name{pfrechet}
\alias{pfrechet}
\title{The Frechet Distribution Function, Accurate in Both Tails}
\description{
  The distribution function of the Frechet distribution with location
  \code{loc}, scale \code{scale} and shape \code{shape},
  \eqn{F(q) = \exp(-((q - \mathrm{loc}) / \mathrm{scale})^{-\mathrm{shape}})}{F(q) = exp(-((q - loc)/scale)^-shape)}
  for \eqn{q > \mathrm{loc}}{q > loc}, its upper tail and their logarithms,
  computed as \code{\link{pgumbel2}} computes them.
}
\usage{
pfrechet(q, loc = 0, scale = 1, shape = 1, lower.tail = TRUE, log.p = FALSE)
}
\arguments{
  \item{q}{vector of quantiles.}
  \item{loc, scale, shape}{vectors of locations, scales (positive) and
    shapes (positive).}
  \item{lower.tail}{logical; if \code{TRUE} (the default) \eqn{P[X \le q]}{P[X <= q]},
    otherwise \eqn{P[X > q]}.  Only the first element is used.}
  \item{log.p}{logical; if \code{TRUE} the logarithm.  Only the first
    element is used.}
}
\details{
  The value is \code{pgumbel2(x, shape, 1, lower.tail, log.p)} at
  \eqn{x = (q - \mathrm{loc}) / \mathrm{scale}}{x = (q - loc) / scale}, so
  the upper tail keeps its relative precision far out and the log tails stay
  finite where the tails underflow.  The mapping adds the roundings of
  \eqn{q - \mathrm{loc}}{q - loc} and of the division by \code{scale} to the
  library's own: \eqn{x} is within \eqn{2^{-52}}{2^-52} of its exact value
  relatively (\eqn{2^{-53}}{2^-53} with \code{loc = 0}), which moves the
  exponent \eqn{t = -x^{-\mathrm{shape}}}{t = -x^-shape} by up to
  \code{shape} times that, relatively; that is the problem's condition, not
  the method's.

  At and below \code{loc} the lower tail is 0 (its logarithm \code{-Inf})
  and the upper tail 1.  A \code{scale} or \code{shape} that is not
  positive gives \code{NaN}, with the warning \dQuote{NaNs produced}.
  \code{NA} stays \code{NA} and \code{NaN} stays \code{NaN}.  The
  arguments are recycled, and the attributes kept, as for
  \code{\link{pgumbel2}}.
}
\value{
  A numeric vector of probabilities, or their logarithms.
}
\note{
  The arguments and their defaults are those of \code{evd::pfrechet}, which
  computes the upper tail as \eqn{1 - F} and has no \code{log.p}: at
  \eqn{q = 10^{10}}{q = 1e10} with \code{shape = 2} its upper tail is 0,
  and at \eqn{q = 10^5}{q = 1e5} it is off by \eqn{8 \cdot 10^{-9}}{8e-9}
  relatively; here they are \eqn{10^{-20}}{1e-20} and
  \eqn{10^{-10}}{1e-10} to the last bit.
}
\seealso{
  \code{\link{pgumbel2}}.
}
\examples{
pfrechet(1e10, shape = 2, lower.tail = FALSE)    # 1e-20
pfrechet(1e5, shape = 2, lower.tail = FALSE)     # 1e-10
pfrechet(c(0.5, 1, 3), loc = 1, scale = 2, shape = 1.5)
pfrechet(1e200, shape = 2, lower.tail = FALSE, log.p = TRUE)
}
\keyword{distribution}
