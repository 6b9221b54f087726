/*
 * Compares words and finds text for the content checks, working on UTF-16 units. FormKeys turns a
 * folded word into sorted keys, and IsFormOf calls two words related when their keys meet.
 * IsWordUnit decides what is part of a word, for the keys as well as for the whole-word search.
 * The functions keep no state.
 */
#include "tools/CheckText.h"

#include <algorithm>
#include <iterator>

#include "quiz/Utils.h"

namespace tools {

std::u16string FoldCase(std::u16string_view text) {
    return quiz::Utils::FoldCase(text);
}

std::u16string WithoutMarks(std::u16string_view text) {
    // U+00C0 to U+00FF; '*' and '/' stand for the signs, which stay.
    static constexpr char16_t BARE[] =
        u"AAAAAAACEEEEIIIIDNOOOOO*OUUUUYTsaaaaaaaceeeeiiiidnooooo/ouuuuyty";
    // Each unit is replaced by exactly one, so length and positions stay the same. U+00EB is entry
    // 43 of the table, "e"; U+00DF is left alone.
    std::u16string bare(text);
    for (char16_t& c : bare)
        if (c >= 0xC0 && c <= 0xFF && c != 0xD7 && c != 0xF7 && c != 0xDF) c = BARE[c - 0xC0];
    return bare;
}

std::vector<std::u16string> FormKeys(std::u16string_view folded,
                                     const std::vector<std::vector<std::u16string>>& endings) {
    constexpr std::size_t STEM = 3;
    const std::u16string bare = WithoutMarks(folded);
    // The letters alone: "Mahlzeit" is "Mahlzeit!", "Columbus'" is "Columbus".
    std::u16string letters = u"=";
    for (char16_t c : bare)
        if (IsWordUnit(c)) letters += c;
    // "=" marks the whole word, while a stem key starts with its group number. The two kinds
    // cannot meet while group numbers stay below 61, the code of "=".
    std::vector<std::u16string> keys = {letters};
    // With group 0 holding "" and "'s", "legenda's" gives the stems "legenda's" and "legenda";
    // "legenda" gives "legenda" too, and there they meet. The group number keeps equal stems of
    // different groups apart.
    for (std::size_t g = 0; g < endings.size(); ++g)
        for (const std::u16string& ending : endings[g])
            if (bare.size() >= ending.size() + STEM && bare.ends_with(ending))
                keys.push_back(std::u16string(1, char16_t(g)) +
                               bare.substr(0, bare.size() - ending.size()));
    // IsFormOf intersects two key lists, which requires them sorted.
    std::sort(keys.begin(), keys.end());
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
    return keys;
}

bool IsFormOf(std::u16string_view answer, std::u16string_view word,
              const std::vector<std::vector<std::u16string>>& endings) {
    // Both words must already be folded; case is not evened out here.
    const std::vector<std::u16string> a = FormKeys(answer, endings);
    const std::vector<std::u16string> w = FormKeys(word, endings);
    std::vector<std::u16string> shared;
    std::set_intersection(a.begin(), a.end(), w.begin(), w.end(), std::back_inserter(shared));
    return !shared.empty();
}

bool IsWordUnit(char16_t c) {
    if (c < 0x80)
        return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
    // The few word units in this range are the ordinal signs, the superscript digits and the micro
    // sign.
    if (c < 0xC0) return c == 0xAA || c == 0xB2 || c == 0xB3 || c == 0xB5 || c == 0xB9 || c == 0xBA;
    if (c == 0xD7 || c == 0xF7) return false;
    // General punctuation, currency, arrows, maths and the other signs; CJK punctuation.
    if (c >= 0x2000 && c <= 0x2BFF) return false;
    if (c >= 0x3000 && c <= 0x303F) return false;
    if (c == 0xFEFF || c >= 0xFFF0) return false;
    // Surrogates end up here, so both halves of a character beyond U+FFFF count as word units.
    return true;
}

std::optional<std::size_t> FindWhole(std::u16string_view text, std::u16string_view needle) {
    if (needle.empty()) return std::nullopt;
    const bool wordStart = IsWordUnit(needle.front());
    const bool wordEnd = IsWordUnit(needle.back());
    // Moves on by one unit after a rejected place: in "kan an" the needle "an" fails at 1, after
    // the "k", and is found at 4.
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
    // Signs alone are no number: "1/2" passes, "-" and the empty text do not.
    return digit;
}

}  // namespace tools
