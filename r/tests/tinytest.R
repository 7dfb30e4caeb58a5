# The MPFR reference tables the tests read are in data/ beside this file
# (R CMD check runs it from the package's tests), not in the installed
# package.
if (requireNamespace("tinytest", quietly = TRUE)) {
    Sys.setenv(VORN_TEST_DATA = normalizePath("data"))
    tinytest::test_package("vorn")
}
