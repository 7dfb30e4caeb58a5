\name{vorn-package}
\alias{vorn-package}
\alias{vorn}
\docType{package}
\title{Type-2 Gumbel and Frechet Distributions Accurate over the Whole Range}
\description{
  The density, the tails, the quantiles and random variates of the type-2
  Gumbel distribution (\code{\link{dgumbel2}}) and of the Frechet
  distribution (\code{\link{dfrechet}}), with base R's conventions.  The
  upper tail is computed through \code{expm1} rather than as one minus the
  lower tail, the log-scale tails stay finite where the tails underflow,
  and the power \eqn{x^a} is carried beyond the range of doubles where it
  leaves it.  The package compiles the vorn library's own arithmetic (its
  headers are in the package's sources), so no C library needs to be
  installed.
}
\keyword{package}
