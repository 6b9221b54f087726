#pragma once

#include <cstddef>
#include <string_view>
#include <utility>
#include <vector>

namespace tools {

// Every pair (i, j), i < j, of `texts` within two edits of each other (the
// quiz's own distance), sorted by j and then i. Each text is looked up in a
// NearIndex of all of them, so the work grows with the texts and the pairs
// found, not with every pair.
std::vector<std::pair<std::size_t, std::size_t>> NearPairs(
    const std::vector<std::u16string_view>& texts);

}  // namespace tools
