#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tools {

// The app's case folding (quiz::Utils::FoldCase). The check compares words and finds
// giveaways with it; the app's judging folds only to compare refused forms.
std::u16string FoldCase(std::u16string_view text);

// The text without the diacritics of Latin-1's letters ("ë" is "e", "Ç" is "C"); other units stay.
std::u16string WithoutMarks(std::u16string_view text);

// What makes two folded words forms of one word: the same letters but for diacritics, signs and
// spaces, or one
// stem with two endings of the same group ("legenda" and "legenda's" with the group "", "'s").
// A stem keeps at least three units. Two words are forms of each other when their keys meet.
std::vector<std::u16string> FormKeys(std::u16string_view folded,
                                     const std::vector<std::vector<std::u16string>>& endings);
bool IsFormOf(std::u16string_view answer, std::u16string_view word,
              const std::vector<std::vector<std::u16string>>& endings);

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
