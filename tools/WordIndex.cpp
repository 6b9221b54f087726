/*
 * Builds a trie from a word list and searches it for words within an edit distance. FromText
 * folds, sorts and deduplicates the lines, then adds each word below the prefix it shares with the
 * previous one. WordsNear sets up a table with one row per prefix length, and Walk fills it depth
 * first, so words with a common prefix share its rows and branches already too far off are left
 * early.
 */
#include "tools/WordIndex.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include "host/core/Utf16.h"
#include "tools/CheckText.h"

namespace tools {

std::optional<WordIndex> WordIndex::Load(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) return std::nullopt;
    const std::string text{std::istreambuf_iterator<char>(stream), {}};
    if (stream.bad()) return std::nullopt;
    return FromText(text);
}

WordIndex WordIndex::FromText(std::string_view text) {
    struct Word {
        std::u16string folded;
        std::string_view written;
    };
    std::vector<Word> words;
    while (!text.empty()) {
        // Without a final newline, find gives npos; both minimums then clamp to the end of the
        // text.
        const std::size_t end = std::min(text.find('\n'), text.size());
        std::string_view line = text.substr(0, end);
        text.remove_prefix(std::min(end + 1, text.size()));
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.remove_suffix(1);
        if (line.empty()) continue;
        // `written` is a view into the caller's text, good only until the spelling is copied into
        // the index below.
        words.push_back({FoldCase(host::ToUtf16(line)), line});
    }
    // The first spelling of a folded form stands for all of them.
    std::stable_sort(words.begin(), words.end(),
                     [](const Word& a, const Word& b) { return a.folded < b.folded; });
    words.erase(std::unique(words.begin(), words.end(),
                            [](const Word& a, const Word& b) { return a.folded == b.folded; }),
                words.end());

    WordIndex index;
    index.nodes.emplace_back();
    // The last child of each node, so a sibling is appended without walking the chain; the sorted
    // words make the chain ascend.
    std::vector<std::uint32_t> lastChild(1, 0);
    std::vector<std::uint32_t> path(1, 0);  // the nodes of the previous word, root first
    const std::u16string* previous = nullptr;
    for (const Word& word : words) {
        std::size_t shared = 0;
        if (previous != nullptr)
            while (shared < previous->size() && shared < word.folded.size() &&
                   (*previous)[shared] == word.folded[shared])
                ++shared;
        // After "cart", "cat" shares 2 units: the path shrinks to the root, c and a, and only t
        // becomes a new node.
        path.resize(shared + 1);
        for (std::size_t d = shared; d < word.folded.size(); ++d) {
            const std::uint32_t parent = path.back();
            const auto node = std::uint32_t(index.nodes.size());
            index.nodes.push_back({word.folded[d], -1, 0, 0});
            lastChild.push_back(0);
            if (index.nodes[parent].firstChild == 0)
                index.nodes[parent].firstChild = node;
            else
                index.nodes[lastChild[parent]].nextSibling = node;
            lastChild[parent] = node;
            path.push_back(node);
        }
        index.nodes[path.back()].word = std::int32_t(index.starts.size());
        index.starts.push_back(std::uint32_t(index.written.size()));
        index.written += word.written;
        index.longest = std::max(index.longest, word.folded.size());
        previous = &word.folded;
    }
    // The closing entry gives the last word an end, as Walk reads starts[w + 1].
    index.starts.push_back(std::uint32_t(index.written.size()));
    return index;
}

std::vector<std::string> WordIndex::WordsNear(std::u16string_view folded, int maxEdits) const {
    std::vector<std::string> found;
    // No word is near an answer longer than every word by more than the edits.
    if (maxEdits < 0 || folded.size() > longest + std::size_t(maxEdits)) return found;
    const std::size_t width = folded.size() + 1;
    std::vector<int> rows((longest + 1) * width);
    // The empty prefix is k insertions away from the first k wanted units.
    for (std::size_t k = 0; k < width; ++k) rows[k] = int(k);
    Walk(0, 0, rows, folded, maxEdits, found);
    return found;
}

void WordIndex::Walk(std::uint32_t parent, std::size_t depth, std::vector<int>& rows,
                     std::u16string_view wanted, int maxEdits,
                     std::vector<std::string>& found) const {
    // Only the distances to the wanted word's prefixes of about this prefix's length can stay
    // within the edits: the band k = depth + 1 - maxEdits ... depth + 1 + maxEdits.
    const std::size_t width = wanted.size() + 1;
    const std::size_t edits = std::size_t(maxEdits);
    // Every distance beyond the edits is stored as this one value, since how far beyond makes no
    // difference.
    const int over = maxEdits + 1;
    const std::size_t length = depth + 1;
    const std::size_t low = length > edits ? length - edits : 0;
    // With 2 edits, a wanted word of 5 units and a prefix of 4, the band is 2 to 5.
    const std::size_t high = std::min(wanted.size(), length + edits);
    // The prefix is already longer than the wanted word by more than the edits, and deeper ones
    // only more so.
    if (low > high) return;
    const int* row = &rows[depth * width];
    int* next = &rows[length * width];
    for (std::uint32_t child = nodes[parent].firstChild; child != 0;
         child = nodes[child].nextSibling) {
        const char16_t unit = nodes[child].unit;
        int best = over;
        for (std::size_t k = low; k <= high; ++k) {
            int value = over;
            if (k == 0) {
                value = std::min(int(length), over);
            } else {
                value = row[k - 1] + (wanted[k - 1] == unit ? 0 : 1);
                // The row above ends at depth + edits; a cell past that is still zero or left from
                // another branch and would pass for a real distance.
                if (k <= depth + edits) value = std::min(value, row[k] + 1);
                // Likewise, the cell left of the band was not computed for this prefix.
                if (k > low) value = std::min(value, next[k - 1] + 1);
                value = std::min(value, over);
            }
            next[k] = value;
            best = std::min(best, value);
        }
        // Each deeper distance builds on this row and never falls below its least value, so the
        // whole subtree can be skipped.
        if (best > maxEdits) continue;
        const std::int32_t word = nodes[child].word;
        // The last column holds the distance to the whole wanted word, and counts only if the band
        // reaches it. For "cat" with 1 edit, the node ending "cart" has the band 3 to 3 and the
        // value 1, so it is found.
        if (word >= 0 && high == wanted.size() && next[high] <= maxEdits) {
            const std::size_t w = std::size_t(word);
            found.emplace_back(written, starts[w], starts[w + 1] - starts[w]);
        }
        // The deeper walk writes only the rows below this one.
        Walk(child, length, rows, wanted, maxEdits, found);
    }
}

}  // namespace tools
