// The stand-ins for floating-point <charconv> (used where the standard
// library lacks it) give what <charconv> gives.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "host/core/FloatChars.h"

namespace {

// Turns an outcome into text so that one string comparison covers both parsers. A refusal becomes
// a word, so they must agree on what to refuse as well as on values.
template <typename Float>
std::string Parsed(std::string_view text, bool portable) {
    // No case holds this number, so a parser that accepts a text without storing its value would
    // show.
    Float value = -12345;
    const bool ok = portable ? host::portable::ParseWholeFloat(text, value)
                             : host::ParseWholeFloat(text, value);
    return ok ? std::to_string(double(value)) + (std::signbit(value) ? "-" : "+") : "refused";
}

TEST(FloatChars, PortableParsingAcceptsAndRefusesWhatCharconvDoes) {
    const char* cases[] = {"0",   "-0",   "1.5",  "-2.25", "1e5",   "1E-3",   ".5",   "5.",
                           "inf", "-inf", "3600", "007",   "+1",    " 1",     "1 ",   "0x10",
                           "1e",  "",     "abc",  "1.5x",  "1e400", "-1e400", "1e39", "3.4e38",
                           "1,5", "--1",  "1e+2", "e5",    ".",     "-"};
    // Both widths are tried because their limits differ: 1e39 fits a double but overflows a float,
    // while 1e400 overflows both.
    for (const char* text : cases) {
        EXPECT_EQ(Parsed<double>(text, true), Parsed<double>(text, false)) << '"' << text << '"';
        EXPECT_EQ(Parsed<float>(text, true), Parsed<float>(text, false)) << '"' << text << '"';
    }
    // NaN has no comparable value: both accept it.
    double value = 0;
    EXPECT_TRUE(host::portable::ParseWholeFloat("nan", value) && std::isnan(value));
}

TEST(FloatChars, PortableShortestTextIsCharconvsAndReadsBack) {
    // Many values lie near the switch between fixed and exponent form. The shorter text wins and a
    // tie goes to fixed: 100 beats 1e+02, and 0.00012 ties with 1.2e-04 at seven characters.
    const double cases[] = {0.0,
                            -0.0,
                            0.1,
                            1.0 / 3,
                            100,
                            1e21,
                            1e22,
                            1e-7,
                            0.00012,
                            123456789,
                            1.5e300,
                            -2.5e-8,
                            5e-324,
                            std::numeric_limits<double>::max(),
                            123456789012345680000.0,
                            0.3,
                            1e15,
                            1e16,
                            12.5,
                            -1000.25};
    for (const double value : cases) {
        // The shortest text of a double takes at most 24 characters. to_chars writes no
        // terminator, so end gives the length.
        char expected[40];
        const auto [end, error] = std::to_chars(expected, expected + sizeof expected, value);
        ASSERT_EQ(error, std::errc());
        const std::string text = host::portable::ShortestFloatText(value);
        EXPECT_EQ(text, std::string(expected, end)) << value;
        // As numbers -0.0 and 0.0 are equal, so only the text comparison above guards the sign of
        // zero.
        EXPECT_EQ(std::strtod(text.c_str(), nullptr), value) << text;
    }
}

}  // namespace
