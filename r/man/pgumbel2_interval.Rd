\name{pgumbel2_interval}
\alias{pgumbel2_interval}
\alias{pfrechet_interval}
\title{The Probability of an Interval}
\description{
  The probability \eqn{F(u) - F(l)}{F(upper) - F(lower)} of the interval
  \eqn{(l, u]}{(lower, upper]} under the type-2 Gumbel and the Frechet
  distributions, or its logarithm: what an interval-censored observation
  contributes to a likelihood.
}
\usage{
pgumbel2_interval(lower, upper, a, b, log.p = FALSE)
pfrechet_interval(lower, upper, loc = 0, scale = 1, shape = 1, log.p = FALSE)
}
\arguments{
  \item{lower, upper}{vectors of the ends of the intervals.}
  \item{a, b}{vectors of the parameters of \code{\link{dgumbel2}}.}
  \item{loc, scale, shape}{vectors of the parameters of
    \code{\link{dfrechet}}.}
  \item{log.p}{logical; if \code{TRUE}, the logarithm of the probability.}
}
\details{
  The logarithm is \eqn{\log F(u) + \log(1 - e^{-w})}{log F(upper) + log(1
  - exp(-w))}, where \eqn{w} is the difference of the two ends' values of
  \eqn{-\log F}{-log F}, formed from the relative gap of the ends rather
  than as a difference of the tails.  So it keeps its digits where both
  ends lie far in one tail, where \code{pfrechet(upper) - pfrechet(lower)}
  has none left (or is 0 where both are 1):
  \code{pfrechet_interval(1e150, 1e151, shape = 2, log.p = TRUE)} is
  \eqn{-690.786}, the log of \eqn{10^{-300} - 10^{-302}}{1e-300 - 1e-302}.
  The probability is the exponential of the logarithm before its
  rounding, rounded once: as accurate as the logarithm, where the
  exponential of the rounded logarithm would lose about \eqn{|\log p|/2}{|log p|/2}
  units in the last place.

  The conventions are those of \code{\link{pgumbel2}}: recycling and
  attributes, \code{NA} and \code{NaN}, and \code{NaN} with the warning
  \dQuote{NaNs produced} for invalid parameters and for \code{lower >
  upper}.  \code{lower == upper} gives 0 (\code{-Inf} on the log scale);
  \code{lower} at or below the support's start gives the lower tail at
  \code{upper}, and \code{upper = Inf} the upper tail at \code{lower}.
}
\value{
  The probabilities of the intervals, or their logarithms.
}
\seealso{
  \code{\link{pgumbel2}}, \code{\link{pfrechet}}.
}
\examples{
pfrechet(1e151, shape = 2) - pfrechet(1e150, shape = 2)     # 0
pfrechet_interval(1e150, 1e151, shape = 2)                  # 9.9e-301
pfrechet_interval(1e150, 1e151, shape = 2, log.p = TRUE)
pgumbel2_interval(c(0.5, 1, 2), c(1, 2, Inf), a = 2, b = 1)
}
\keyword{distribution}
