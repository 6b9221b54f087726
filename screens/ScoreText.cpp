#include "screens/ScoreText.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace screens {

namespace {

constexpr int SIGNIFICANT_DIGITS = 7;

// `value` with `decimals` decimals, rounded in decimal from its 7
// significant digits, so that 26.5 and 7.15 round up as they read.
std::string RoundToDecimals(float value, int decimals) {
    if (!std::isfinite(value)) value = 0;
    char buffer[32];
    // d.dddddde±x: the 7 significant digits and the decimal exponent.
    std::snprintf(buffer, sizeof buffer, "%.*e", SIGNIFICANT_DIGITS - 1, double(value));
    const std::string text = buffer;
    const bool negative = text.front() == '-';
    std::string digits;
    std::size_t i = negative ? 1 : 0;
    for (; i < text.size() && text[i] != 'e'; ++i)
        if (text[i] != '.') digits += text[i];
    const int exponent = std::atoi(text.c_str() + i + 1);

    // Digits kept: those before the point (exponent + 1) and the decimals.
    const int kept = exponent + 1 + decimals;
    std::string whole;  // the kept digits as one integer, value * 10^decimals
    if (kept > 0) {
        for (int k = 0; k < kept; ++k)
            whole += k < int(digits.size()) ? digits[std::size_t(k)] : '0';
        if (kept < int(digits.size()) && digits[std::size_t(kept)] >= '5') {
            int k = int(whole.size()) - 1;
            while (k >= 0 && whole[std::size_t(k)] == '9') whole[std::size_t(k--)] = '0';
            if (k >= 0)
                ++whole[std::size_t(k)];
            else
                whole.insert(whole.begin(), '1');
        }
    } else if (kept == 0 && digits.front() >= '5') {
        whole = "1";
    }
    if (whole.empty()) whole = "0";
    // At least one digit before the point.
    if (int(whole.size()) <= decimals)
        whole.insert(0, std::size_t(decimals + 1) - whole.size(), '0');
    std::string out = whole.substr(0, whole.size() - std::size_t(decimals));
    if (decimals > 0) out += "." + whole.substr(whole.size() - std::size_t(decimals));
    const bool zero = whole.find_first_not_of('0') == std::string::npos;
    return negative && !zero ? "-" + out : out;
}

}  // namespace

std::string FormatScore(float score, bool asGrade) {
    if (!asGrade) return RoundToDecimals(score, 0) + "%";
    std::string text = RoundToDecimals(score, 1);
    for (char& c : text)
        if (c == '.') c = ',';
    return text;
}

quiz::ScoreLayout CurrentScoreLayout() {
    const quiz::GradingScheme* scheme = quiz::CurrentGrading();
    return scheme ? scheme->layout : quiz::PERCENT_LAYOUT;
}

std::string ScoreText(float score) {
    return FormatScore(score, CurrentScoreLayout().showsGrades);
}

}  // namespace screens
