// An out-of-line function as cheap as vorn's x = 0 path, for comparison.
extern "C" double vorn_bench_plain_call(double x, double a, double b) noexcept;

extern "C" double vorn_bench_plain_call(double x, double a, double b) noexcept {
    if (x == 0.0) {
        return 0.0;
    }
    return a + b;
}
