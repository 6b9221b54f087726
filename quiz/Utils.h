#pragma once

#include <string>
#include <string_view>

namespace quiz {

struct Utils {
    // The Levenshtein distance between two texts: the fewest single-code-unit
    // insertions, deletions and substitutions that turn `s` into `t`, counted
    // in UTF-16 code units (so "Belgie" to "België" is 1 and an emoji is 2).
    // Symmetric; no transpositions. Allocates nothing for texts of up to 128
    // code units.
    static int ComputeLevenshteinDistance(std::string_view s, std::string_view t);
    static int ComputeLevenshteinDistance(std::u16string_view s, std::u16string_view t);

    // Lower case for the Latin letters of Dutch, English, French and German (ASCII, Latin-1,
    // Latin Extended-A), per UTF-16 code unit; other units stay. Accepted answers are compared
    // as typed; refused forms and the content check compare folded.
    static std::u16string FoldCase(std::u16string_view text);
};

}  // namespace quiz
