#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

namespace tools {

// The edit distance between `a` and `b` (the quiz's own: insertions, deletions and
// substitutions of UTF-16 units) when it is at most `limit`, otherwise limit + 1. Work and
// memory grow with the shorter text times the limit, not with the product of the lengths.
int EditsUpTo(std::u16string_view a, std::u16string_view b, int limit);

// Texts that lie within two edits of a query, found without comparing the query with every
// text. A text of up to DELETION_LENGTH units is filed under the strings that one or two
// deletions make of it (two texts within two edits share one of those); a longer one under its
// three pieces (two edits leave one piece whole, at most two units from where it stood). A
// query therefore costs a bounded number of look-ups plus the candidates it verifies.
class NearIndex {
public:
    static constexpr int EDITS = 2;
    static constexpr std::size_t DELETION_LENGTH = 24;

    // The views must outlive the index.
    explicit NearIndex(const std::vector<std::u16string_view>& texts);

    struct Hit {
        std::size_t index;  // in the texts given
        int edits;
        bool operator==(const Hit&) const = default;
    };
    // Every text within EDITS of `query`, by ascending index.
    std::vector<Hit> Near(std::u16string_view query) const;

private:
    // A key is a 32-bit hash over a distinct text's number: a look-up is one run of the sorted
    // keys, and a hash shared by chance only adds a candidate that the distance turns down.
    using Key = std::uint64_t;
    static Key KeyOf(std::uint64_t hash, std::uint32_t text) { return (hash >> 32) << 32 | text; }
    void Collect(const std::vector<Key>& keys, std::uint64_t hash,
                 std::vector<std::uint32_t>& into) const;

    std::vector<std::u16string_view> distinct;  // each text once
    std::vector<std::uint32_t> firstOf;         // distinct text -> its first position in `order`
    std::vector<std::size_t> order;             // indices of the texts, grouped by distinct text
    std::vector<Key> variants;                  // short texts under their deletion strings
    std::vector<Key> pieces;                    // long texts under their pieces
};

}  // namespace tools
