#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tools {

// Every word of a language's word list (one word a line, UTF-8), in folded case and sorted, to
// find the words that a few typing errors turn an answer of any length into.
class WordIndex {
public:
    // Nothing when the file cannot be read.
    static std::optional<WordIndex> Load(const std::filesystem::path& file);
    static WordIndex FromText(std::string_view text);

    // The words within `maxEdits` of `folded` (a FoldCase form), as the list writes them, in
    // folded order.
    std::vector<std::string> WordsNear(std::u16string_view folded, int maxEdits) const;

private:
    struct Word {
        std::u16string folded;
        std::string written;
    };
    // Walks the words that share their first `depth` units, given the edit distances of that
    // prefix to every prefix of the wanted word.
    void Walk(std::size_t from, std::size_t to, std::size_t depth, const std::vector<int>& row,
              std::u16string_view wanted, int maxEdits, std::vector<std::string>& found) const;

    std::vector<Word> words;  // sorted by folded form, each folded form once
};

}  // namespace tools
