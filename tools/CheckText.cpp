/*
 * Text helpers for the content check: folding case, telling word units from signs, finding a
 * needle as a whole word and recognising numbers. They work on single UTF-16 code units through
 * fixed ranges, without a locale, so results are the same on every machine.
 */
#include "tools/CheckText.h"

namespace tools {

namespace {

char16_t FoldUnit(char16_t c) {
    if (c >= u'A' && c <= u'Z') return char16_t(c + 32);
    if (c < 0xC0) return c;
    if (c <= 0xDE) return c == 0xD7 ? c : char16_t(c + 32);  // not U+00D7 multiplication sign
    if (c < 0x100 || c > 0x17F) return c;
    // Latin Extended-A pairs upper and lower case in two runs of even-odd and one of odd-even.
    if (c == 0x130) return u'i';
    // The capital of U+00FF lies outside Latin-1 and has no neighbour to pair with.
    if (c == 0x178) return 0xFF;
    // Here the even unit is the capital: U+0100 becomes U+0101. U+0138 and U+0149 belong to no
    // pair and fall through unchanged.
    if ((c <= 0x137) || (c >= 0x14A && c <= 0x177)) return (c % 2 == 0) ? char16_t(c + 1) : c;
    // Here the odd unit is the capital: U+0139 becomes U+013A.
    if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E))
        return (c % 2 == 1) ? char16_t(c + 1) : c;
    return c;
}

}  // namespace

std::u16string FoldCase(std::u16string_view text) {
    std::u16string folded(text);
    for (char16_t& c : folded) c = FoldUnit(c);
    return folded;
}

bool IsWordUnit(char16_t c) {
    if (c < 0x80)
        return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
    if (c < 0xC0) return c == 0xAA || c == 0xB2 || c == 0xB3 || c == 0xB5 || c == 0xB9 || c == 0xBA;
    if (c == 0xD7 || c == 0xF7) return false;
    // General punctuation, currency, arrows, maths and the other signs; CJK punctuation.
    if (c >= 0x2000 && c <= 0x2BFF) return false;
    if (c >= 0x3000 && c <= 0x303F) return false;
    if (c == 0xFEFF || c >= 0xFFF0) return false;
    return true;
}

std::optional<std::size_t> FindWhole(std::u16string_view text, std::u16string_view needle) {
    if (needle.empty()) return std::nullopt;
    const bool wordStart = IsWordUnit(needle.front());
    const bool wordEnd = IsWordUnit(needle.back());
    // A rejected place moves the search on by one unit. "cat" in "concat cat" is found at 3,
    // refused for the "n" before it, and accepted at 7.
    for (std::size_t at = text.find(needle); at != text.npos; at = text.find(needle, at + 1)) {
        const std::size_t end = at + needle.size();
        if (wordStart && at > 0 && IsWordUnit(text[at - 1])) continue;
        if (wordEnd && end < text.size() && IsWordUnit(text[end])) continue;
        return at;
    }
    return std::nullopt;
}

bool IsNumber(std::string_view text) {
    bool digit = false;
    for (const char c : text) {
        if (c >= '0' && c <= '9') {
            digit = true;
            continue;
        }
        if (c != ' ' && c != '.' && c != ',' && c != '/' && c != ':' && c != '-' && c != '+' &&
            c != '%')
            return false;
    }
    // Signs alone, or an empty text, are no number: "3,5" passes and "-" does not.
    return digit;
}

}  // namespace tools
