\name{dgev}
\alias{dgev}
\alias{pgev}
\alias{qgev}
\alias{hgev}
\alias{rgev}
\alias{pgev_interval}
\alias{dgpd}
\alias{pgpd}
\alias{qgpd}
\alias{hgpd}
\alias{rgpd}
\alias{pgpd_interval}
\title{The Generalized Extreme-Value and Generalized Pareto Distributions}
\description{
  Density, distribution function, quantile function, random generation and
  the probability of an interval for the generalized extreme-value (GEV)
  and the generalized Pareto (GPD) distributions with location \code{loc},
  scale \code{scale} and shape \code{shape} (\eqn{\xi}{xi}, as evd and
  Coles' book take it):
  \deqn{F_{GEV}(x) = \exp(-(1 + \xi z)^{-1/\xi}),}{GEV: F(x) = exp(-(1 + xi z)^(-1/xi)),}
  \deqn{F_{GPD}(x) = 1 - (1 + \xi z)^{-1/\xi}, \quad z = (x - \mu) / \sigma,}{GPD: F(x) = 1 - (1 + xi z)^(-1/xi), z = (x - loc) / scale,}
  with their limits \eqn{\exp(-e^{-z})}{exp(-exp(-z))} and
  \eqn{1 - e^{-z}}{1 - exp(-z)} at \eqn{\xi = 0}{xi = 0}.
}
\usage{
dgev(x, loc = 0, scale = 1, shape = 0, log = FALSE)
pgev(q, loc = 0, scale = 1, shape = 0, lower.tail = TRUE, log.p = FALSE)
qgev(p, loc = 0, scale = 1, shape = 0, lower.tail = TRUE, log.p = FALSE)
hgev(x, loc = 0, scale = 1, shape = 0, log = FALSE)
rgev(n, loc = 0, scale = 1, shape = 0)
pgev_interval(lower, upper, loc = 0, scale = 1, shape = 0, log.p = FALSE)
dgpd(x, loc = 0, scale = 1, shape = 0, log = FALSE)
pgpd(q, loc = 0, scale = 1, shape = 0, lower.tail = TRUE, log.p = FALSE)
qgpd(p, loc = 0, scale = 1, shape = 0, lower.tail = TRUE, log.p = FALSE)
hgpd(x, loc = 0, scale = 1, shape = 0, log = FALSE)
rgpd(n, loc = 0, scale = 1, shape = 0)
pgpd_interval(lower, upper, loc = 0, scale = 1, shape = 0, log.p = FALSE)
}
\arguments{
  \item{x, q}{vector of quantiles.}
  \item{p}{vector of probabilities.}
  \item{n}{number of observations.  If \code{length(n) > 1}, the length is
    taken to be the number required.}
  \item{lower, upper}{the ends of the intervals \eqn{(lower, upper]}.}
  \item{loc, scale, shape}{vectors of the location (finite), the scale
    (positive and finite) and the shape (finite).}
  \item{log, log.p}{logical; if \code{TRUE}, densities, hazards and probabilities
    are given as their logarithms.}
  \item{lower.tail}{logical; if \code{TRUE} (the default), probabilities
    are \eqn{P[X \le x]}{P[X <= x]}, otherwise \eqn{P[X > x]}.}
}
\details{
  Every value is within one unit in the last place of the exact value at
  the double-precision arguments, for every shape: \eqn{\xi = 0}{xi = 0},
  the subnormal shapes and \eqn{\pm 10^{-17}}{+-1e-17} go through the same
  arithmetic as the others, so that the functions are continuous and
  monotone in the shape through 0.  The support's end
  \eqn{\mu - \sigma / \xi}{loc - scale/shape} is resolved to the last
  double: \eqn{1 + \xi z}{1 + xi z} is summed exactly from the arguments.
  Far tails keep their digits: \code{pgev(40, shape = 1e-12, lower.tail =
  FALSE)} is \eqn{4.2483542586903 \times 10^{-18}}{4.2483542586903e-18},
  and \code{pgev(800, lower.tail = FALSE, log.p = TRUE)} is \eqn{-800}.

  Outside the support the density is 0 and the distribution function 0
  or 1; at the end of a negative shape the density is its limit (0 for
  \eqn{\xi > -1}{xi > -1}, \eqn{1/\sigma}{1/scale} at \eqn{-1}, \code{Inf}
  below).  \code{qgev(0)} and \code{qgev(1)} are the support's ends.
  \code{pgev_interval} and \code{pgpd_interval} give the probability of
  the interval \eqn{(lower, upper]}, \eqn{F(upper) - F(lower)}, or with
  \code{log.p = TRUE} its logarithm: what an interval-censored
  observation contributes to a likelihood.  It is computed on the log
  scale from the ends' own \eqn{1 + \xi z}{1 + xi z} and their gap, so
  that it keeps its digits where both ends lie far in one tail (where
  \code{pgev(upper) - pgev(lower)} is 0, or \code{-Inf} on the log
  scale) and near the support's end: \code{pgev_interval(1e10, 1e10 + 1,
  shape = 0.5, log.p = TRUE)} is finite.  \code{lower = upper} gives 0
  (\code{-Inf} with \code{log.p}), \code{lower > upper} \code{NaN}, an
  interval that begins below the support the lower tail at \code{upper},
  and one that ends at \code{Inf} the upper tail at \code{lower}.  The
  probability is the exponential of the log's unrounded value, so it is
  as accurate as the log: \code{pgpd_interval(9.9, Inf, shape = -0.1)} is
  \code{pgpd(9.9, shape = -0.1, lower.tail = FALSE)} to the bit.

  The names are evd's, and so are the arguments: attach only one of the
  two packages, or call these as \code{vorn::pgev} and so on.  A function
  given by its name (\code{fitdistrplus::fitdist(x, "gev")} looks up
  \code{dgev}, \code{pgev} and \code{qgev}) is taken from the package
  attached last.

  The conventions are those of \code{\link{dgumbel2}} (and of
  \code{\link{pweibull}}): recycling and attributes, \code{NA} and
  \code{NaN}, \code{NaN} with the warning \dQuote{NaNs produced} for a
  scale that is not positive and finite, a location or shape that is not
  finite, or \code{p} outside \eqn{[0, 1]}.  \code{rgev} and \code{rgpd}
  draw by inversion from R's uniform generator, so that
  \code{\link{set.seed}} reproduces them.
}
\value{
  \code{dgev} and \code{dgpd} give the density, \code{pgev} and
  \code{pgpd} the distribution function, \code{qgev} and \code{qgpd} the
  quantile function, \code{hgev} and \code{hgpd} the hazard \eqn{f / (1 -
  F)}, \code{rgev} and \code{rgpd} random deviates, and the
  \code{_interval} functions the probabilities of the intervals.  The
  GPD's hazard is \eqn{1 / (\sigma + \xi (x - \mu))}{1 / (scale + shape (x
  - loc))}, the GEV's \eqn{u / (\sigma (e^u - 1))}{u / (sigma (exp(u) -
  1))} with \eqn{u = -\log F}{u = -log F}, taken without the cancellation
  of the log density and the log upper tail; at and beyond a negative
  shape's end the hazard is \code{Inf}, and at \code{x = Inf} 0 for a
  positive shape and \code{1/scale} at shape 0.
}
\seealso{
  \code{\link{dfrechet}}, the GEV of a positive shape.
}
\examples{
pgev(40, shape = 1e-12, lower.tail = FALSE)
pgev(800, lower.tail = FALSE, log.p = TRUE)
pgpd(1e300, shape = 0.5, lower.tail = FALSE, log.p = TRUE)
qgev(c(0.9, 0.99, 0.999), loc = 10, scale = 2, shape = -0.1)
pgev_interval(1e10, 1e10 + 1, shape = 0.5, log.p = TRUE)
set.seed(42)
rgpd(3, scale = 2, shape = 0.2)
}
\keyword{distribution}
