#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tools {

// The short words of a language's word list (one word a line, UTF-8), in folded case, to find
// the real words that a few typing errors turn a short answer into.
class WordList {
public:
    // Keeps the words of up to `maxLength` UTF-16 units; nothing when the file cannot be read.
    static std::optional<WordList> Load(const std::filesystem::path& file, std::size_t maxLength);
    static WordList FromText(std::string_view text, std::size_t maxLength);

    struct Near {
        std::string word;  // as the list writes it
        int edits = 0;     // between the folded forms
        std::size_t units = 0;
    };
    // The words within `maxEdits` of `folded` (a FoldCase form), nearest first, then those of
    // its own length, then in list order; words equal to one of `same` (folded) are left out.
    std::vector<Near> WordsNear(std::u16string_view folded, int maxEdits,
                                const std::vector<std::u16string>& same) const;

private:
    struct Word {
        std::u16string folded;
        std::string written;
    };
    std::vector<std::vector<Word>> byLength;  // index: folded length
};

}  // namespace tools
