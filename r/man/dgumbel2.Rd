\name{dgumbel2}
\alias{dgumbel2}
\alias{pgumbel2}
\alias{qgumbel2}
\alias{hgumbel2}
\alias{rgumbel2}
\title{The Type-2 Gumbel Distribution}
\description{
  Density, distribution function, quantile function and random generation
  for the type-2 Gumbel distribution with shape \code{a} and factor
  \code{b}, whose lower tail is
  \deqn{P(x) = \exp(-b x^{-a}), \quad x > 0.}{P(x) = exp(-b x^-a), x > 0.}
  The upper tail keeps its digits where \eqn{1 - P} has none, and the
  logarithms of both tails stay finite where the tails underflow.
}
\usage{
dgumbel2(x, a, b, log = FALSE)
pgumbel2(q, a, b, lower.tail = TRUE, log.p = FALSE)
qgumbel2(p, a, b, lower.tail = TRUE, log.p = FALSE)
hgumbel2(x, a, b, log = FALSE)
rgumbel2(n, a, b)
}
\arguments{
  \item{x, q}{vector of quantiles.}
  \item{p}{vector of probabilities.}
  \item{n}{number of observations.  If \code{length(n) > 1}, the length is
    taken to be the number required.}
  \item{a}{vector of shapes, \eqn{a > 0}: the Frechet shape.}
  \item{b}{vector of factors, \eqn{b > 0}: \eqn{b = s^a}{b = s^a} for the
    Frechet scale \eqn{s}.}
  \item{log, log.p}{logical; if \code{TRUE}, densities, hazards and probabilities
    are given as their logarithms.}
  \item{lower.tail}{logical; if \code{TRUE} (the default), probabilities
    are \eqn{P[X \le x]}{P[X <= x]}, otherwise \eqn{P[X > x]}.}
}
\details{
  The density is \eqn{f(x) = a b x^{-a-1} \exp(-b x^{-a})}{f(x) = a b
  x^(-a-1) exp(-b x^-a)} for \eqn{x > 0}.  Everything comes from the
  exponent \eqn{t = -b x^{-a}}, which is \eqn{\log P}{log P}: the upper tail
  is \eqn{-\mathrm{expm1}(t)}{-expm1(t)}, never \eqn{1 - P}, and where
  \eqn{x^a} lies beyond the range of double precision the power is carried
  with an exponent of its own, so that the tails, their logarithms, the
  density and the quantiles are right over the whole range of doubles:
  \code{pgumbel2(1e7, 50, 100^50, lower.tail = FALSE)} is
  \eqn{10^{-250}}{1e-250}, and \code{pgumbel2(1e200, 2, 1, lower.tail =
  FALSE, log.p = TRUE)} is \eqn{\log 10^{-400}}{log(1e-400)}.  The
  quantile is \eqn{(b / w)^{1/a}}{(b / w)^(1/a)} with \eqn{w = -\log P}{w =
  -log P}, taken as a power of two so that its error does not grow with
  the size of the result.  The errors measured against exact values are
  stated, function by function, in the package's source repository
  (\file{docs/accuracy.md}); where the arguments are valid and
  \eqn{x^a}{x^a} is a normal double, \code{pgumbel2} equals the vorn C
  library's \code{vorn_cdf_gumbel2_P} and \code{vorn_cdf_gumbel2_Q} bit for
  bit.

  As \code{\link{pweibull}} and its relatives: the numeric arguments are
  recycled to the length of the longest and the result has the attributes
  of the first argument of that length; an argument of length zero gives
  \code{numeric(0)}.  \code{NA} and \code{NaN} in any argument give
  \code{NA} and \code{NaN}.  Where \code{a} or \code{b} is not positive and
  finite, or \code{p} lies outside \eqn{[0, 1]}, the result is \code{NaN}
  with the warning \dQuote{NaNs produced}.  Below the support
  (\eqn{x \le 0}{x <= 0}) the density is 0, the lower tail 0 and the upper
  tail 1; \code{qgumbel2} gives 0 and \code{Inf} at the ends, \code{p = 0}
  and \code{1} (the other way round for the upper tail).

  \code{rgumbel2} draws by inversion, one uniform variate from R's
  generator for each value, in order, so that \code{\link{set.seed}}
  reproduces its results; invalid parameters give \code{NaN} with the
  warning \dQuote{NAs produced}.
}
\value{
  \code{dgumbel2} gives the density, \code{pgumbel2} the distribution
  function, \code{qgumbel2} the quantile function, \code{hgumbel2} the
  hazard \eqn{f / (1 - P)} (\eqn{a u / (x (e^u - 1))}{a u / (x (exp(u) -
  1))} with \eqn{u = b x^{-a}}{u = b x^-a}, taken without cancellation) and
  \code{rgumbel2} random deviates.  The length of the result is that of the longest
  numeric argument (\code{n} for \code{rgumbel2}).
}
\note{
  The type-2 Gumbel distribution is the Frechet distribution with shape
  \eqn{a} and scale \eqn{b^{1/a}}{b^(1/a)}; \code{\link{dfrechet}} and its
  relatives take that parameterisation, with a location.
}
\seealso{
  \code{\link{dfrechet}}, \code{\link{pweibull}}.
}
\examples{
pgumbel2(1e10, 2, 1, lower.tail = FALSE)         # 1e-20, where 1 - P is 0
pgumbel2(1e200, 2, 1, lower.tail = FALSE, log.p = TRUE)  # log(1e-400)
pgumbel2(1e-100, 2, 1, log.p = TRUE)             # -1e200: P has underflowed
dgumbel2(c(0.5, 1, 2), 2, 1)
qgumbel2(0.5, 2, 1)                               # the median, 1 / sqrt(log 2)
qgumbel2(-1000, 2, 1, lower.tail = FALSE, log.p = TRUE)  # far in the upper tail

set.seed(1)
x <- rgumbel2(5, 2, 1)
set.seed(1)
identical(x, rgumbel2(5, 2, 1))

## A censored likelihood in the far upper tail: log Q stays finite.
loglik <- function(a, b, observed, censored)
    sum(dgumbel2(observed, a, b, log = TRUE)) +
        sum(pgumbel2(censored, a, b, lower.tail = FALSE, log.p = TRUE))
loglik(2, 1, observed = c(0.8, 1.3, 2.1), censored = 1e160)
}
\keyword{distribution}
