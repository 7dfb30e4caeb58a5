\name{pgumbel2}
\alias{pgumbel2}
\title{The Type-2 Gumbel Distribution Function, Accurate in Both Tails}
\description{
  The lower tail \eqn{P(x) = \exp(-b x^{-a})}{P(x) = exp(-b x^-a)} of the
  type-2 Gumbel distribution, its upper tail \eqn{Q(x) = 1 - P(x)}, and their
  logarithms, with the values of the vorn C library.
}
\usage{
pgumbel2(q, a, b, lower.tail = TRUE, log.p = FALSE)
}
\arguments{
  \item{q}{vector of points.  The distribution lives on \eqn{q > 0}.}
  \item{a}{vector of shapes: the Frechet shape \eqn{\alpha}{alpha}.}
  \item{b}{vector of factors: \eqn{b = s^\alpha}{b = s^alpha} for the Frechet scale \eqn{s}.}
  \item{lower.tail}{logical; if \code{TRUE} (the default) \eqn{P[X \le q]}{P[X <= q]},
    otherwise \eqn{P[X > q]}.  Only the first element is used.}
  \item{log.p}{logical; if \code{TRUE} the logarithm of the tail.  Only the
    first element is used.}
}
\details{
  Both tails come from the exponent \eqn{t = (-b) / q^a}{t = (-b) / q^a},
  computed as \code{pow(q, a)} and one division in binary64, and are
  \eqn{e^t}{exp(t)} and \eqn{-\mathrm{expm1}(t)}{-expm1(t)}: the upper tail
  is never formed as \eqn{1 - P}, so it keeps its relative precision far
  into the tail, where \eqn{1 - P} has rounded to zero.  With
  \code{log.p = FALSE} each value is bit for bit what the C functions
  \code{vorn_cdf_gumbel2_P} and \code{vorn_cdf_gumbel2_Q} return for the
  same numbers.

  With \code{log.p = TRUE}, \eqn{\log P = t}{log P = t} wherever
  \code{pow(q, a)} is a normal number (so \code{exp} of it is the lower tail
  bit for bit), and the power is rescaled where it leaves binary64's range,
  so that \eqn{\log P}{log P} stays finite where \eqn{P} underflows;
  \eqn{\log Q}{log Q} is \code{log(-expm1(t))}, \code{log1p(-exp(t))} or,
  where \eqn{Q} is subnormal or zero, computed from the significands of
  \eqn{b} and \eqn{q^a}, within a few units in the last place.

  The arguments are not checked: outside the support (\eqn{q < 0},
  \eqn{a \le 0}{a <= 0}, \eqn{b < 0}) the result is the formula's value,
  which may lie outside [0, 1] or be \code{NaN} (with a warning, as base R
  gives it).  At \eqn{q = 0} the lower tail is 0 and the upper tail 1 (their
  logarithms \code{-Inf} and 0) whatever \code{a} and \code{b} are,
  \code{NA} included.  A \code{NaN} result is \code{NA} where an argument
  is \code{NA}.

  The numeric arguments are recycled to the length of the longest, and the
  result has the attributes (names, dimensions) of the first argument of
  that length; an argument of length zero gives \code{numeric(0)}.
}
\value{
  A numeric vector of probabilities, or their logarithms.
}
\note{
  The type-2 Gumbel distribution is the Frechet distribution with shape
  \eqn{\alpha = a}{alpha = a} and scale \eqn{s = b^{1/a}}{s = b^(1/a)};
  \code{\link{pfrechet}} takes that parameterisation.  Unlike
  \code{evd::pfrechet}, which computes the upper tail as \eqn{1 - P} and
  has no \code{log.p}, the upper tail here keeps its digits: at
  \eqn{q = 10^{10}}{q = 1e10}, \eqn{a = 2}, \eqn{b = 1} it is
  \eqn{10^{-20}}{1e-20}, where \code{evd::pfrechet(1e10, shape = 2,
  lower.tail = FALSE)} is 0.
}
\seealso{
  \code{\link{pfrechet}}, \code{\link{pweibull}}.
}
\examples{
pgumbel2(1e10, 2, 1, lower.tail = FALSE)        # 1e-20; 1 - P is 0
pgumbel2(1e200, 2, 1, lower.tail = FALSE, log.p = TRUE)  # log(1e-400)
pgumbel2(1e-100, 2, 1, log.p = TRUE)            # -1e200; P is 0
pgumbel2(c(a = 0.5, b = 1, c = 2), 2, 1)        # names kept
}
\keyword{distribution}
