/*
 * Finds the texts within two edits of a query by hash look-ups and then confirms each candidate
 * with the real distance. The constructor groups equal texts, files each distinct one under hash
 * keys and sorts the keys. Near derives keys from the query in the same way, gathers candidates
 * through Collect and measures them with EditsUpTo, so a chance collision costs time but adds no
 * hit. Both sides must share the key functions and the split into pieces, or matches go missing
 * without any error.
 */
#include "tools/NearIndex.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <numeric>

namespace tools {

namespace {

constexpr std::uint64_t BASE = 0x100000001b3u;

// Every step can be undone, so different inputs stay different. The mixing matters because KeyOf
// keeps only the upper 32 bits, which must depend on the whole hash.
std::uint64_t Mix(std::uint64_t h) {
    h ^= h >> 30;
    h *= 0xbf58476d1ce4e5b9u;
    h ^= h >> 27;
    h *= 0x94d049bb133111ebu;
    return h ^ (h >> 31);
}

// Polynomial hashes of every prefix of a text, so that the hash of any part of it, and of the
// text with a few units left out, costs a few multiplications.
class Hashes {
public:
    explicit Hashes(std::u16string_view text) : prefix(text.size() + 1), power(text.size() + 1) {
        power[0] = 1;
        for (std::size_t i = 0; i < text.size(); ++i) {
            // The 1 added to each unit keeps a leading zero unit from hashing like no unit at all.
            // Overflow is harmless: unsigned arithmetic wraps the same way everywhere.
            prefix[i + 1] = prefix[i] * BASE + text[i] + 1;
            power[i + 1] = power[i] * BASE;
        }
    }
    std::uint64_t Of(std::size_t from, std::size_t to) const {
        // For "abc", Of(1, 3) takes prefix[1] * BASE^2 from prefix[3], which leaves exactly the
        // hash of "bc" on its own. A part therefore hashes alike wherever it stands.
        return prefix[to] - prefix[from] * power[to - from];
    }
    // Of [from, to) followed by `tail`, a hash of `tailLength` units.
    std::uint64_t Joined(std::uint64_t head, std::uint64_t tail, std::size_t tailLength) const {
        return head * power[tailLength] + tail;
    }

private:
    std::vector<std::uint64_t> prefix;
    std::vector<std::uint64_t> power;
};

std::uint64_t VariantKey(std::uint64_t hash, std::size_t length) {
    return Mix(hash ^ Mix(length));
}

std::uint64_t PieceKey(std::uint64_t hash, std::size_t length, std::size_t piece) {
    // The lowest two bits hold the piece number and the rest the length: piece 1 of a 25-unit text
    // gives 101. A piece thus meets only the same piece of texts of the same length.
    return Mix(hash ^ Mix((length << 2 | piece) + 0x9e3779b97f4a7c15u));
}

// The strings that up to two deletions make of `text`, as keys; repeats left in.
void VariantKeys(std::u16string_view text, std::vector<std::uint64_t>& keys) {
    const Hashes h(text);
    const std::size_t n = text.size();
    // The text itself, then each single deletion, then each pair with b after a, so no pair is
    // made twice. That is 1 + n + n(n - 1) / 2 keys, or 301 for 24 units.
    keys.push_back(VariantKey(h.Of(0, n), n));
    for (std::size_t a = 0; a < n; ++a) {
        keys.push_back(VariantKey(h.Joined(h.Of(0, a), h.Of(a + 1, n), n - a - 1), n - 1));
        for (std::size_t b = a + 1; b < n; ++b) {
            const std::uint64_t head = h.Joined(h.Of(0, a), h.Of(a + 1, b), b - a - 1);
            keys.push_back(VariantKey(h.Joined(head, h.Of(b + 1, n), n - b - 1), n - 2));
        }
    }
}

// PieceKey has room for four piece numbers, and VariantKeys is written for exactly two deletions,
// so a change of EDITS has to be carried into both.
constexpr std::size_t PIECES = NearIndex::EDITS + 1;

// Where piece `i` of a text of `length` units starts, and how long it is; the longer pieces
// come last.
std::pair<std::size_t, std::size_t> Piece(std::size_t length, std::size_t i) {
    // A length of 26 gives base 8 and two longer pieces: (0, 8), (8, 9) and (17, 9).
    const std::size_t base = length / PIECES;
    const std::size_t longer = length % PIECES;  // the last `longer` pieces have one unit more
    const std::size_t shorter = PIECES - longer;
    const std::size_t start = i * base + (i > shorter ? i - shorter : 0);
    return {start, base + (i >= shorter ? 1 : 0)};
}

}  // namespace

int EditsUpTo(std::u16string_view a, std::u16string_view b, int limit) {
    assert(limit >= 0 && limit <= 3);
    // The distance is the same both ways, and with the shorter text in `a` the subtraction below
    // cannot wrap.
    if (a.size() > b.size()) std::swap(a, b);
    const std::size_t n = a.size();
    const std::size_t m = b.size();
    const int over = limit + 1;
    if (m - n > std::size_t(limit)) return over;
    // Row i holds the distances of a[0, i) to b[0, j) for j = i - limit ... i + limit, at
    // d = j - i + limit; every cell outside that band is more than `limit`.
    constexpr std::size_t MAX_WIDTH = 7;
    const std::size_t width = std::size_t(2 * limit + 1);
    std::array<int, MAX_WIDTH> previous{};
    std::array<int, MAX_WIDTH> current{};
    // Row 0 is the cost of inserting j units: with limit 2 and a long enough `b` it reads 3, 3, 0,
    // 1, 2, where 3 means over the limit.
    for (std::size_t d = 0; d < width; ++d) {
        const std::ptrdiff_t j = std::ptrdiff_t(d) - limit;
        previous[d] = j < 0 || std::size_t(j) > m ? over : int(j);
    }
    for (std::size_t i = 1; i <= n; ++i) {
        int best = over;
        for (std::size_t d = 0; d < width; ++d) {
            const std::ptrdiff_t j = std::ptrdiff_t(i + d) - limit;
            int value = over;
            if (j == 0) {
                value = i < std::size_t(over) ? int(i) : over;
            } else if (j > 0 && std::size_t(j) <= m) {
                // The band moves one column right with each row, so previous[d] is the diagonal
                // neighbour, previous[d + 1] the cell above and current[d - 1] the cell to the
                // left.
                value = previous[d] + (a[i - 1] == b[std::size_t(j) - 1] ? 0 : 1);
                if (d + 1 < width) value = std::min(value, previous[d + 1] + 1);
                if (d > 0) value = std::min(value, current[d - 1] + 1);
                value = std::min(value, over);
            }
            current[d] = value;
            best = std::min(best, value);
        }
        // Later rows build on this one and costs never fall, so once the whole band is over the
        // limit the result is settled.
        if (best > limit) return over;
        std::swap(previous, current);
    }
    // The swap has left the last row in `previous`, and column m lies at this offset. For an empty
    // `a` the loop never ran and row 0 answers.
    return previous[m - n + std::size_t(limit)];
}

NearIndex::NearIndex(const std::vector<std::u16string_view>& texts) : order(texts.size()) {
    std::iota(order.begin(), order.end(), std::size_t(0));
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return texts[a] < texts[b]; });
    // For the texts b, a, b this gives order 1, 0, 2, distinct a, b and firstOf 0, 1, 3, counting
    // the closing entry added after the loop. That entry lets Near read firstOf[t + 1] for the
    // last text too.
    for (std::size_t k = 0; k < order.size(); ++k) {
        if (k > 0 && texts[order[k]] == texts[order[k - 1]]) continue;
        firstOf.push_back(std::uint32_t(k));
        distinct.push_back(texts[order[k]]);
    }
    firstOf.push_back(std::uint32_t(order.size()));

    std::vector<std::uint64_t> keys;
    for (std::uint32_t t = 0; t < distinct.size(); ++t) {
        const std::u16string_view text = distinct[t];
        if (text.size() <= DELETION_LENGTH) {
            keys.clear();
            VariantKeys(text, keys);
            std::sort(keys.begin(), keys.end());
            keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
            for (std::uint64_t key : keys) variants.push_back(KeyOf(key, t));
        } else {
            const Hashes h(text);
            for (std::size_t i = 0; i < PIECES; ++i) {
                const auto [start, length] = Piece(text.size(), i);
                pieces.push_back(KeyOf(PieceKey(h.Of(start, start + length), text.size(), i), t));
            }
        }
    }
    // Collect searches by bisection, so both lists must be sorted before the first query.
    std::sort(variants.begin(), variants.end());
    std::sort(pieces.begin(), pieces.end());
}

void NearIndex::Collect(const std::vector<Key>& keys, std::uint64_t hash,
                        std::vector<std::uint32_t>& into) const {
    // With text number 0 this is the smallest key of its hash, so lower_bound lands at the start
    // of the run. The run ends where the upper halves differ, and the cast keeps the text number.
    const Key first = KeyOf(hash, 0);
    for (auto it = std::lower_bound(keys.begin(), keys.end(), first);
         it != keys.end() && (*it ^ first) >> 32 == 0; ++it)
        into.push_back(std::uint32_t(*it));
}

std::vector<NearIndex::Hit> NearIndex::Near(std::u16string_view query) const {
    std::vector<std::uint32_t> candidates;
    const std::size_t n = query.size();
    // A query of 26 units can still be two edits from a text of 24. Queries of 23 to 26 units may
    // need both searches.
    if (n <= DELETION_LENGTH + EDITS) {
        std::vector<std::uint64_t> keys;
        VariantKeys(query, keys);
        std::sort(keys.begin(), keys.end());
        keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
        for (std::uint64_t key : keys) Collect(variants, key, candidates);
    }
    if (!pieces.empty() && n + EDITS > DELETION_LENGTH) {
        const Hashes h(query);
        // Lengths of the texts sought, not of the query: 26 units try 25 to 28, since shorter
        // texts are filed under their deletions.
        const std::size_t from = std::max(DELETION_LENGTH + 1, n > EDITS ? n - EDITS : 0);
        for (std::size_t length = from; length <= n + EDITS; ++length) {
            for (std::size_t i = 0; i < PIECES; ++i) {
                const auto [start, size] = Piece(length, i);
                // Edits before an intact piece move it by at most two units either way, so five
                // starting places are enough.
                for (int shift = -EDITS; shift <= EDITS; ++shift) {
                    const std::ptrdiff_t at = std::ptrdiff_t(start) + shift;
                    if (at < 0 || std::size_t(at) + size > n) continue;
                    Collect(pieces,
                            PieceKey(h.Of(std::size_t(at), std::size_t(at) + size), length, i),
                            candidates);
                }
            }
        }
    }
    // One text is often reached through several keys; removing repeats avoids measuring it twice
    // and listing it twice.
    std::sort(candidates.begin(), candidates.end());
    candidates.erase(std::unique(candidates.begin(), candidates.end()), candidates.end());
    std::vector<Hit> hits;
    for (std::uint32_t t : candidates) {
        const int edits = EditsUpTo(query, distinct[t], EDITS);
        if (edits > EDITS) continue;
        // Equal texts were measured once, and each of their original positions becomes a hit.
        for (std::uint32_t k = firstOf[t]; k < firstOf[t + 1]; ++k)
            hits.push_back({order[k], edits});
    }
    std::sort(hits.begin(), hits.end(),
              [](const Hit& a, const Hit& b) { return a.index < b.index; });
    return hits;
}

}  // namespace tools
