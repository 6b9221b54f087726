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
    WordIndex index;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        std::string_view line = text.substr(0, end);
        text.remove_prefix(std::min(end + 1, text.size()));
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.remove_suffix(1);
        if (line.empty()) continue;
        index.words.push_back({FoldCase(host::ToUtf16(line)), std::string(line)});
    }
    // The first spelling of a folded form stands for all of them.
    std::stable_sort(index.words.begin(), index.words.end(),
                     [](const Word& a, const Word& b) { return a.folded < b.folded; });
    index.words.erase(
        std::unique(index.words.begin(), index.words.end(),
                    [](const Word& a, const Word& b) { return a.folded == b.folded; }),
        index.words.end());
    return index;
}

std::vector<std::string> WordIndex::WordsNear(std::u16string_view folded, int maxEdits) const {
    std::vector<int> row(folded.size() + 1);
    for (std::size_t i = 0; i < row.size(); ++i) row[i] = int(i);
    std::vector<std::string> found;
    Walk(0, words.size(), 0, row, folded, maxEdits, found);
    return found;
}

void WordIndex::Walk(std::size_t from, std::size_t to, std::size_t depth,
                     const std::vector<int>& row, std::u16string_view wanted, int maxEdits,
                     std::vector<std::string>& found) const {
    // A word that ends here sorts before the longer words with its prefix.
    std::size_t i = from;
    for (; i < to && words[i].folded.size() == depth; ++i)
        if (row.back() <= maxEdits) found.push_back(words[i].written);
    std::vector<int> next(row.size());
    while (i < to) {
        const char16_t unit = words[i].folded[depth];
        const auto end = std::partition_point(
            words.begin() + std::ptrdiff_t(i), words.begin() + std::ptrdiff_t(to),
            [&](const Word& w) { return w.folded[depth] == unit; });
        const std::size_t j = std::size_t(end - words.begin());
        next[0] = row[0] + 1;
        int best = next[0];
        for (std::size_t k = 1; k < row.size(); ++k) {
            next[k] = std::min(
                {row[k] + 1, next[k - 1] + 1, row[k - 1] + (wanted[k - 1] == unit ? 0 : 1)});
            best = std::min(best, next[k]);
        }
        if (best <= maxEdits) Walk(i, j, depth + 1, next, wanted, maxEdits, found);
        i = j;
    }
}

}  // namespace tools
