// Writes what the C library returns at the reference points, with the
// log-scale tails as the library's header computes them, to nearest: the R
// package's tests hold its values to these, bit for bit.
//
//     vorn_r_expected REFERENCE_FILE > gumbel2_expected.txt
#include <vorn/cdf/gumbel2.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vorn/gumbel2.hpp>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: vorn_r_expected REFERENCE_FILE\n");
        return 2;
    }
    std::ifstream in(argv[1]);
    if (!in) {
        std::perror(argv[1]);
        return 1;
    }
    std::printf(
        "# The C library's values at the points of gumbel2_reference.txt, to nearest, with x86-64 glibc's math\n"
        "# library: P and Q from vorn_cdf_gumbel2_P and _Q, log P and log Q from the library's log-scale tails.\n"
        "# Written by the vorn repository's tests/r_expected.cpp.\n"
        "# x a b P Q logP logQ\n");
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') {
            continue;
        }
        std::istringstream fields(line);
        std::string group, xs, as, bs;
        fields >> group >> xs >> as >> bs;
        const double x = std::strtod(xs.c_str(), nullptr);
        const double a = std::strtod(as.c_str(), nullptr);
        const double b = std::strtod(bs.c_str(), nullptr);
        std::printf("%a %a %a %a %a %a %a\n", x, a, b, vorn_cdf_gumbel2_P(x, a, b), vorn_cdf_gumbel2_Q(x, a, b),
                    vorn::gumbel2::log_P(x, a, b), vorn::gumbel2::log_Q(x, a, b));
    }
    return 0;
}
