/*
 * Each unordered pair is found from both of its ends and kept only at the later one.
 */
#include "tools/NearPairs.h"

#include "tools/NearIndex.h"

namespace tools {

std::vector<std::pair<std::size_t, std::size_t>> NearPairs(
    const std::vector<std::u16string_view>& texts) {
    const NearIndex index(texts);
    std::vector<std::pair<std::size_t, std::size_t>> near;
    for (std::size_t j = 0; j < texts.size(); ++j)
        for (const NearIndex::Hit& hit : index.Near(texts[j])) {
            // Relies on hits in ascending index order.
            if (hit.index >= j) break;
            near.emplace_back(hit.index, j);
        }
    return near;
}

}  // namespace tools
