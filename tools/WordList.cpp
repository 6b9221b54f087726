/*
 * Keeps a language's short words in buckets by folded length and finds those within a few edits of
 * an answer. Load reads the whole file and hands it to FromText, which trims, folds and removes
 * duplicates; WordsNear then compares only with the buckets whose length can match.
 */
#include "tools/WordList.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <unordered_set>

#include "host/core/Utf16.h"
#include "quiz/Utils.h"
#include "tools/CheckText.h"

namespace tools {

std::optional<WordList> WordList::Load(const std::filesystem::path& file, std::size_t maxLength) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) return std::nullopt;
    const std::string text{std::istreambuf_iterator<char>(stream), {}};
    if (stream.bad()) return std::nullopt;
    return FromText(text, maxLength);
}

WordList WordList::FromText(std::string_view text, std::size_t maxLength) {
    WordList list;
    // One more than maxLength, so that a word of exactly that length has a bucket.
    list.byLength.resize(maxLength + 1);
    std::unordered_set<std::u16string> seen;
    while (!text.empty()) {
        // Without a final newline find returns npos, and the minimum makes the rest of the text
        // the last line.
        const std::size_t end = std::min(text.find('\n'), text.size());
        std::string_view line = text.substr(0, end);
        text.remove_prefix(std::min(end + 1, text.size()));
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.remove_suffix(1);
        // A line longer than this cannot hold a short word; skip it before converting.
        if (line.empty() || line.size() > 4 * maxLength) continue;
        std::u16string folded = FoldCase(host::ToUtf16(line));
        // Spellings that fold alike count once, and the first one in the list is kept.
        if (folded.size() > maxLength || !seen.insert(folded).second) continue;
        // The index is taken before the move empties the folded word, since the object of a call
        // is evaluated ahead of its arguments.
        list.byLength[folded.size()].push_back({std::move(folded), std::string(line)});
    }
    return list;
}

std::vector<WordList::Near> WordList::WordsNear(std::u16string_view folded, int maxEdits,
                                                const std::vector<std::u16string>& same) const {
    std::vector<Near> found;
    const std::size_t length = folded.size();
    // Each unit of length difference costs at least one edit, so for length 4 and one edit only
    // buckets 3 to 5 matter. The test keeps the unsigned subtraction from wrapping for short
    // answers.
    const std::size_t from = length > std::size_t(maxEdits) ? length - std::size_t(maxEdits) : 0;
    for (std::size_t n = from; n <= length + std::size_t(maxEdits) && n < byLength.size(); ++n) {
        for (const Word& word : byLength[n]) {
            const int edits = quiz::Utils::ComputeLevenshteinDistance(folded, word.folded);
            if (edits > maxEdits) continue;
            if (std::find(same.begin(), same.end(), word.folded) != same.end()) continue;
            found.push_back({word.written, edits, n});
        }
    }
    // Words of the answer's own length first among the equally near: a changed letter reads
    // as another answer more often than a dropped one.
    const auto lengthGap = [&](const Near& near) {
        const std::size_t n = near.units;
        return n > length ? n - length : length - n;
    };
    // Stability keeps bucket order on full ties, so the shorter words come first there, and list
    // order within a bucket.
    std::stable_sort(found.begin(), found.end(), [&](const Near& a, const Near& b) {
        if (a.edits != b.edits) return a.edits < b.edits;
        return lengthGap(a) < lengthGap(b);
    });
    return found;
}

}  // namespace tools
