#pragma once

// Floating-point <charconv> where the standard library has it, and a
// locale-free stand-in where it does not (the browser build's libc++ lacks
// floating-point from_chars and to_chars). Both forms accept and produce the
// same texts: no leading blanks or '+', no hexadecimal, shortest round trip.

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <system_error>
#include <type_traits>

namespace host {

// The stand-ins, built everywhere so they can be checked against <charconv>.
namespace portable {

template <typename Float>
bool ParseWholeFloat(std::string_view text, Float& value) {
    if (text.empty() || text.size() > 400 || text.front() == '+') return false;
    for (const char c : text)
        if (c == 'x' || c == 'X' || c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' ||
            c == '\v')
            return false;
    const std::string copy(text);
    char* end = nullptr;
    errno = 0;
    const double parsed = std::strtod(copy.c_str(), &end);
    // Out of range: from_chars refuses it too.
    if (end != copy.c_str() + copy.size() || errno == ERANGE) return false;
    if (std::is_same_v<Float, float> && std::isfinite(parsed) &&
        !std::isfinite(static_cast<float>(parsed)))
        return false;
    value = static_cast<Float>(parsed);
    return true;
}

// The fewest significant digits that read back as `value`, then the shorter
// of the plain and the exponent form, plain on a tie, as std::to_chars.
inline std::string ShortestFloatText(double value) {
    if (std::isnan(value)) return std::signbit(value) ? "-nan" : "nan";
    if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
    char scientific[40];
    int digits = 1;
    for (; digits <= 17; ++digits) {
        std::snprintf(scientific, sizeof scientific, "%.*e", digits - 1, value);
        if (std::strtod(scientific, nullptr) == value) break;
    }
    const std::string text = scientific;
    const bool negative = text.front() == '-';
    const std::size_t e = text.find('e');
    std::string mantissa;
    for (std::size_t i = negative ? 1 : 0; i < e; ++i)
        if (text[i] != '.') mantissa += text[i];
    const int exponent = std::atoi(text.c_str() + e + 1);
    const int count = int(mantissa.size());
    std::string plain = negative ? "-" : "";
    if (exponent >= count - 1) {
        // A whole number in plain form shows all its digits exactly.
        char whole[400];
        std::snprintf(whole, sizeof whole, "%.0f", value);
        plain = whole;
    } else if (exponent >= 0) {
        plain += mantissa.substr(0, std::size_t(exponent + 1)) + "." +
                 mantissa.substr(std::size_t(exponent + 1));
    } else {
        plain += "0." + std::string(std::size_t(-exponent - 1), '0') + mantissa;
    }
    return plain.size() <= text.size() ? plain : text;
}

}  // namespace portable

// The whole of `text` as a number; false (and `value` untouched) otherwise.
template <typename Float>
bool ParseWholeFloat(std::string_view text, Float& value) {
#if defined(__cpp_lib_to_chars)
    Float parsed{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    if (error != std::errc() || end != text.data() + text.size()) return false;
    value = parsed;
    return true;
#else
    return portable::ParseWholeFloat(text, value);
#endif
}

// The shortest text that reads back as exactly `value` (finite values).
inline std::string ShortestFloatText(double value) {
#if defined(__cpp_lib_to_chars)
    char text[32];
    const auto [end, error] = std::to_chars(text, text + sizeof text, value);
    return error == std::errc() ? std::string(text, end) : "0";
#else
    return portable::ShortestFloatText(value);
#endif
}

}  // namespace host
