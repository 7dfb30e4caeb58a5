// Writes the distribution's tails and density at the reference points as
// the C++ API computes them: the R package's tests hold pgumbel2 and
// dgumbel2 to these, bit for bit.
//
//     vorn_r_expected REFERENCE_FILE > gumbel2_expected.txt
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
        "# The distribution's functions of <vorn/gumbel2.hpp> at the points of gumbel2_reference.txt.\n"
        "# Written by the vorn repository's tests/r_expected.cpp.\n"
        "# x a b cdf sf log_cdf log_sf pdf log_pdf\n");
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
        namespace g = vorn::gumbel2;
        std::printf("%a %a %a %a %a %a %a %a %a\n", x, a, b, g::cdf(x, a, b), g::sf(x, a, b), g::log_cdf(x, a, b),
                    g::log_sf(x, a, b), g::pdf(x, a, b), g::log_pdf(x, a, b));
    }
    return 0;
}
