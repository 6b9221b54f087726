#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tools {

// Every word of a language's word list (one word a line, UTF-8), in folded case, as a trie, to
// find the words that a few typing errors turn an answer of any length into. A look-up walks
// only the prefixes within the edits, so its cost depends on the list, not on how many answers
// are looked up.
class WordIndex {
public:
    // Nothing when the file cannot be read.
    static std::optional<WordIndex> Load(const std::filesystem::path& file);
    static WordIndex FromText(std::string_view text);

    // The words within `maxEdits` of `folded` (a FoldCase form), as the list writes them, in
    // folded order.
    std::vector<std::string> WordsNear(std::u16string_view folded, int maxEdits) const;

private:
    struct Node {
        char16_t unit = 0;
        std::int32_t word = -1;         // the word that ends here, in `written`
        std::uint32_t firstChild = 0;   // 0: none (the root is no one's child)
        std::uint32_t nextSibling = 0;  // 0: none; siblings in ascending unit order
    };
    // Visits the children of `parent`, whose prefix is `depth` units long and has the edit
    // distances `rows[depth]` to every prefix of the wanted word.
    void Walk(std::uint32_t parent, std::size_t depth, std::vector<int>& rows,
              std::u16string_view wanted, int maxEdits, std::vector<std::string>& found) const;

    std::vector<Node> nodes;            // nodes[0] is the root, the empty prefix
    std::string written;                // every word as the list first writes it, one after another
    std::vector<std::uint32_t> starts;  // where each word of `written` starts, and its end
    std::size_t longest = 0;            // in folded units
};

}  // namespace tools
