// SPDX-License-Identifier: GPL-3.0-or-later
// Writes what the formula functions give for a large fixed set of inputs, one
// line each. Built on both extended types; a test compares the two files, so
// any value where the software type and long double part ways shows up.

#include "formula/floatingpoint.h"
#include "formula/formatdecimal.h"
#include "formula/readnumber.h"
#include "identity/catalogue.h"
#include "identity/tablevalues.h"

#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>

namespace {

// mt19937_64's output is fixed by the standard, unlike the distributions.
std::mt19937_64 generator(20261215);

// The bits of one as the other (std::bit_cast, which the browser build's
// standard library lacks).
template <typename To, typename From>
To sameBits(const From &from)
{
    static_assert(sizeof(To) == sizeof(From));
    To to;
    std::memcpy(&to, &from, sizeof to);
    return to;
}

double randomFiniteDouble()
{
    for (;;) {
        const double x = sameBits<double>(generator());
        if (std::isfinite(x))
            return x;
    }
}

// A double of moderate size: what a pupil may type.
double randomModerateDouble()
{
    const double mantissa = double(generator() >> 11) / double(1ULL << 53);
    const int exponent = int(generator() % 80) - 40;
    return std::ldexp(mantissa, exponent) * ((generator() & 1) ? -1 : 1);
}

std::string randomNumberText()
{
    static const char pieces[] = "0123456789012345678901234567890123456789..EEe+- X,";
    std::string text;
    const int length = int(generator() % 24);
    for (int i = 0; i < length; ++i)
        text += pieces[generator() % (sizeof pieces - 1)];
    return text;
}

template <typename Compute>
void writeResult(std::FILE *out, Compute &&compute)
{
    try {
        std::fprintf(out, "%016" PRIx64 "\n", sameBits<std::uint64_t>(compute()));
    } catch (const FloatingPointError &error) {
        std::fprintf(out, "error %d\n", int(error.kind()));
    }
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 2)
        return 2;
    std::FILE *out = std::fopen(argv[1], "w");
    if (!out)
        return 1;

    for (int i = 0; i < 100000; ++i) {
        const double x = (i % 2) ? randomFiniteDouble() : randomModerateDouble();
        std::fprintf(out, "%s|%s\n", std::string(FormatDecimal(1, 4, x).view()).c_str(),
                     std::string(FormatDecimal(30, 0, x).view()).c_str());
    }
    for (int i = 0; i < 100000; ++i) {
        const std::string text = randomNumberText();
        writeResult(out, [&] { return ReadNumber(text); });
    }
    for (int i = 0; i < 50000; ++i) {
        const double a = (i % 3) ? randomModerateDouble() : randomFiniteDouble();
        const double b = (i % 5) ? randomModerateDouble() : randomFiniteDouble();
        const double summands[] = {a, b};
        for (std::size_t row = 0; row + 1 < binomialCube().rows.size(); ++row)
            writeResult(out, [&] { return tableValue(binomialCube(), row, summands); });
    }
    return std::fclose(out) == 0 ? 0 : 1;
}
