\name{dfrechet}
\alias{dfrechet}
\alias{pfrechet}
\alias{qfrechet}
\alias{hfrechet}
\alias{rfrechet}
\title{The Frechet Distribution}
\description{
  Density, distribution function, quantile function and random generation
  for the Frechet distribution with location \code{loc}, scale
  \code{scale} and shape \code{shape}, whose lower tail is
  \deqn{F(x) = \exp(-z^{-\alpha}), \quad z = (x - \mu) / \sigma > 0.}{F(x)
  = exp(-z^-shape), z = (x - loc) / scale > 0.}
}
\usage{
dfrechet(x, loc = 0, scale = 1, shape = 1, log = FALSE)
pfrechet(q, loc = 0, scale = 1, shape = 1, lower.tail = TRUE, log.p = FALSE)
qfrechet(p, loc = 0, scale = 1, shape = 1, lower.tail = TRUE, log.p = FALSE)
hfrechet(x, loc = 0, scale = 1, shape = 1, log = FALSE)
rfrechet(n, loc = 0, scale = 1, shape = 1)
}
\arguments{
  \item{x, q}{vector of quantiles.}
  \item{p}{vector of probabilities.}
  \item{n}{number of observations.  If \code{length(n) > 1}, the length is
    taken to be the number required.}
  \item{loc, scale, shape}{vectors of the location, the scale
    (\eqn{\sigma > 0}{scale > 0}) and the shape (\eqn{\alpha > 0}{shape >
    0}), with finite values.}
  \item{log, log.p}{logical; if \code{TRUE}, densities, hazards and probabilities
    are given as their logarithms.}
  \item{lower.tail}{logical; if \code{TRUE} (the default), probabilities
    are \eqn{P[X \le x]}{P[X <= x]}, otherwise \eqn{P[X > x]}.}
}
\details{
  The density is \eqn{f(x) = (\alpha / \sigma) z^{-\alpha-1}
  \exp(-z^{-\alpha})}{f(x) = (shape / scale) z^(-shape-1) exp(-z^-shape)}.
  The functions are those of \code{\link{dgumbel2}} at \eqn{z} with
  \eqn{a = \alpha}{a = shape} and \eqn{b = 1}, and share their accuracy;
  \eqn{z} is formed so that the tails and their logarithms stay right
  where \eqn{x - \mu}{x - loc} or \eqn{(x - \mu) / \sigma}{(x - loc) /
  scale} lies beyond the range of doubles:
  \code{pfrechet(1e300, 0, 1e-10, 0.05, lower.tail = FALSE, log.p = TRUE)}
  is \eqn{-35.690}, and \code{pfrechet(1e-300, 0, 1e30, 0.1, log.p =
  TRUE)} is \eqn{-1.0 \times 10^{33}}{-1.0e33}.  \code{qfrechet} is
  \eqn{\mu + \sigma w^{-1/\alpha}}{loc + scale w^(-1/shape)}, \eqn{w =
  -\log F}{w = -log F}.

  The conventions are those of \code{\link{dgumbel2}} (and of
  \code{\link{pweibull}}): recycling and attributes, \code{NA} and
  \code{NaN}, \code{NaN} with the warning \dQuote{NaNs produced} for a
  scale or a shape that is not positive and finite, a location that is not
  finite, or \code{p} outside \eqn{[0, 1]}; below the support
  (\eqn{x \le \mu}{x <= loc}) the density and the lower tail are 0, the
  upper tail 1.  \code{rfrechet} draws by inversion from R's uniform
  generator, so that \code{\link{set.seed}} reproduces it.
}
\value{
  \code{dfrechet} gives the density, \code{pfrechet} the distribution
  function, \code{qfrechet} the quantile function, \code{hfrechet} the
  hazard \eqn{f / (1 - F)} and \code{rfrechet} random deviates.  The
  hazard is \eqn{q u / (e^u - 1)}{q u / (exp(u) - 1)} with \eqn{u = -\log
  F}{u = -log F} and \eqn{q = c / (x - loc)}, its log \eqn{\log q -
  \log(\mathrm{expm1}(u) / u)}{log q - log(expm1(u) / u)}, so that it keeps
  its digits where the difference of the log density and the log upper
  tail would cancel.
}
\seealso{
  \code{\link{dgumbel2}}.
}
\examples{
pfrechet(1e10, shape = 2, lower.tail = FALSE)    # 1e-20
pfrechet(1e300, 0, 1e-10, 0.05, lower.tail = FALSE, log.p = TRUE)
dfrechet(c(1, 2, 3), loc = 0.5, scale = 2, shape = 3)
qfrechet(c(0.1, 0.5, 0.9), scale = 2, shape = 3)
set.seed(42)
rfrechet(3, loc = 1, scale = 2, shape = 3)
}
\keyword{distribution}
