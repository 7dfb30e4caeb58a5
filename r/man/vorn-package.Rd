\name{vorn-package}
\alias{vorn-package}
\alias{vorn}
\docType{package}
\title{Type-2 Gumbel and Frechet Distribution Functions Accurate in the Tails}
\description{
  \code{\link{pgumbel2}} and \code{\link{pfrechet}}: the lower and upper
  tails of the type-2 Gumbel (Frechet) distribution and their logarithms,
  with the values of the vorn C library.  The upper tail is computed
  through \code{expm1} rather than as one minus the lower tail, and the
  log-scale tails stay finite where the tails underflow.  The package
  compiles the library's own arithmetic (its headers are in the package's
  sources), so no C library needs to be installed.
}
\keyword{package}
