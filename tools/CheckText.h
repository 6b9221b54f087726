#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace tools {

// Lower case for the Latin letters of Dutch, English and French (ASCII, Latin-1, Latin
// Extended-A), per UTF-16 code unit; other units stay. The check compares words and finds
// giveaways with it; the app's judging never folds case.
std::u16string FoldCase(std::u16string_view text);

// Whether a code unit belongs to a word: a letter or digit (ASCII, or any non-ASCII unit that
// is no sign, punctuation or space).
bool IsWordUnit(char16_t c);

// The first place where `needle` stands in `text` as a whole: the units next to it are no word
// units, unless the needle itself begins or ends with one that is not.
std::optional<std::size_t> FindWhole(std::u16string_view text, std::u16string_view needle);

// Whether a typed answer is a number: digits, with at most signs, separators (". , / :"),
// spaces and "%" around and between them. Two typing errors reach other numbers.
bool IsNumber(std::string_view text);

}  // namespace tools
