/*
 * Holds NearPairs against a plain double loop over random texts, with the quiz's edit distance as
 * the yardstick. Each round makes its own texts from one generator with a fixed seed, so rounds
 * differ but a run can be repeated.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "quiz/Utils.h"
#include "tools/NearPairs.h"

namespace {

// Against every pair compared, on texts alike enough to be near often: short
// and long ones, lengths either side of where the index stops, repeats.
TEST(NearPairs, FindsExactlyThePairsWithinTwoEditsInOrder) {
    std::mt19937 random(11);
    for (int round = 0; round < 20; ++round) {
        std::vector<std::u16string> owned;
        const std::u16string base = u"abcabcabcabcabcabcabcabcabcabcab";
        for (int i = 0; i < 60; ++i) {
            // Starts with 3 to 30 units.
            std::u16string text = base.substr(0, 3 + random() % 28);
            for (int edits = random() % 4; edits > 0; --edits) {
                const std::size_t at = random() % text.size();
                switch (random() % 3) {
                    case 0:
                        text[at] = char16_t(u'a' + random() % 3);
                        break;
                    case 1:
                        text.insert(text.begin() + std::ptrdiff_t(at), u'\u00e9');
                        break;
                    default:
                        // Three erasures would empty a three-unit text; one unit is kept, so
                        // text.size() above is never zero.
                        if (text.size() > 1) text.erase(at, 1);
                }
            }
            owned.push_back(text);
        }
        // The repeat gives a pair at distance 0: the first and the last index.
        owned.push_back(owned.front());
        std::vector<std::u16string_view> texts(owned.begin(), owned.end());
        std::vector<std::pair<std::size_t, std::size_t>> expected;
        // The later index leads, so the expected order is by second index, then by first: (0, 2),
        // (1, 2), (0, 3). The comparison below holds NearPairs to that order.
        for (std::size_t j = 0; j < texts.size(); ++j)
            for (std::size_t i = 0; i < j; ++i)
                if (quiz::Utils::ComputeLevenshteinDistance(texts[i], texts[j]) <= 2)
                    expected.emplace_back(i, j);
        ASSERT_FALSE(expected.empty());
        EXPECT_EQ(tools::NearPairs(texts), expected) << "round " << round;
    }
}

}  // namespace
