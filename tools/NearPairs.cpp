#include "tools/NearPairs.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "quiz/Utils.h"

namespace tools {

namespace {

constexpr int EDITS = 2;
// Up to this length a text's deletion variants are few enough (1 + n + n(n-1)/2).
constexpr std::size_t INDEXED_LENGTH = 24;

std::uint64_t Hash(std::u16string_view text, std::size_t skipA, std::size_t skipB) {
    std::uint64_t h = 1469598103934665603u;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (i == skipA || i == skipB) continue;
        h = (h ^ text[i]) * 1099511628211u;
    }
    return (h ^ (text.size() - (skipA < text.size()) - (skipB < text.size()))) * 1099511628211u;
}

}  // namespace

std::vector<std::pair<std::size_t, std::size_t>> NearPairs(
    const std::vector<std::u16string_view>& texts) {
    std::vector<std::pair<std::size_t, std::size_t>> candidates;  // (j, i), i < j
    const std::size_t none = std::size_t(-1);

    std::vector<std::pair<std::uint64_t, std::size_t>> variants;
    for (std::size_t t = 0; t < texts.size(); ++t) {
        const std::u16string_view text = texts[t];
        if (text.size() > INDEXED_LENGTH) continue;
        variants.emplace_back(Hash(text, none, none), t);
        for (std::size_t a = 0; a < text.size(); ++a) {
            variants.emplace_back(Hash(text, a, none), t);
            for (std::size_t b = a + 1; b < text.size(); ++b)
                variants.emplace_back(Hash(text, a, b), t);
        }
    }
    std::sort(variants.begin(), variants.end());
    variants.erase(std::unique(variants.begin(), variants.end()), variants.end());
    for (std::size_t r = 0; r < variants.size();) {
        std::size_t end = r + 1;
        while (end < variants.size() && variants[end].first == variants[r].first) ++end;
        for (std::size_t x = r; x < end; ++x)
            for (std::size_t y = x + 1; y < end; ++y)
                candidates.emplace_back(variants[y].second, variants[x].second);
        r = end;
    }

    // A longer text meets the texts of about its length directly: those no
    // longer than itself (a longer one meets it in its own turn).
    std::vector<std::size_t> byLength(texts.size());
    for (std::size_t t = 0; t < texts.size(); ++t) byLength[t] = t;
    std::sort(byLength.begin(), byLength.end(),
              [&](std::size_t a, std::size_t b) { return texts[a].size() < texts[b].size(); });
    for (std::size_t p = 0; p < byLength.size(); ++p) {
        const std::size_t j = byLength[p];
        if (texts[j].size() <= INDEXED_LENGTH) continue;
        for (std::size_t q = p; q-- > 0 && texts[byLength[q]].size() + EDITS >= texts[j].size();)
            candidates.emplace_back(std::max(j, byLength[q]), std::min(j, byLength[q]));
    }

    std::sort(candidates.begin(), candidates.end());
    candidates.erase(std::unique(candidates.begin(), candidates.end()), candidates.end());
    std::vector<std::pair<std::size_t, std::size_t>> near;
    for (const auto& [j, i] : candidates)
        if (i != j && quiz::Utils::ComputeLevenshteinDistance(texts[i], texts[j]) <= EDITS)
            near.emplace_back(i, j);
    return near;
}

}  // namespace tools
