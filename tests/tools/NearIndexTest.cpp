/*
 * Checks the near-text lookup by brute force: random texts that differ by a few edits are compared
 * with the quiz's own edit distance as the yardstick. AlikeTexts supplies the texts, one test
 * holds the bounded distance against the full one, and the other holds the index against a scan of
 * its texts. The generators have fixed seeds, so a failing round fails again on the next run.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "quiz/Utils.h"
#include "tools/NearIndex.h"

namespace {

// Texts alike enough to be near often, from empty to well past the length where the index
// changes how it files them, with repeats.
std::vector<std::u16string> AlikeTexts(std::mt19937& random, std::size_t count) {
    const std::u16string base = u"abcabcabcabcabcabcabcabcabcabcabcabcab";
    std::vector<std::u16string> texts;
    for (std::size_t i = 0; i < count; ++i) {
        // A prefix of 0 to 35 units. Two prefixes whose lengths differ by one or two are already
        // near before an edit is made.
        std::u16string text = base.substr(0, random() % 36);
        // An erasure can empty the text; the loop then stops, as random() % text.size() would
        // divide by zero.
        for (int edits = random() % 4; edits > 0 && !text.empty(); --edits) {
            const std::size_t at = random() % text.size();
            switch (random() % 3) {
                case 0:
                    text[at] = char16_t(u'a' + random() % 3);
                    break;
                case 1:
                    text.insert(text.begin() + std::ptrdiff_t(at), u'\u00e9');
                    break;
                default:
                    text.erase(at, 1);
            }
        }
        texts.push_back(text);
    }
    // The repeat makes the index report two places for one text. It needs a count above zero,
    // since front() has nothing to return otherwise.
    texts.push_back(texts.front());
    return texts;
}

TEST(EditsUpTo, AgreesWithTheQuizDistanceUpToTheLimit) {
    std::mt19937 random(5);
    const std::vector<std::u16string> texts = AlikeTexts(random, 120);
    for (int limit = 0; limit <= 3; ++limit)
        for (const std::u16string& a : texts)
            for (const std::u16string& b : texts) {
                const int d = quiz::Utils::ComputeLevenshteinDistance(a, b);
                // Past the limit the answer is limit + 1, however far apart the texts are: with
                // limit 2, a distance of 7 comes back as 3.
                ASSERT_EQ(tools::EditsUpTo(a, b, limit), d <= limit ? d : limit + 1)
                    << "limit " << limit << " between " << a.size() << " and " << b.size()
                    << " units";
            }
}

// Against every text compared, for queries in the index and queries that are not.
TEST(NearIndex, FindsExactlyTheTextsWithinTwoEdits) {
    std::mt19937 random(11);
    for (int round = 0; round < 10; ++round) {
        const std::vector<std::u16string> owned = AlikeTexts(random, 80);
        // The views point into `owned`, which has to stay unchanged as long as the index is used.
        const std::vector<std::u16string_view> texts(owned.begin(), owned.end());
        const tools::NearIndex index(texts);
        std::size_t found = 0;
        for (const std::u16string& query : AlikeTexts(random, 40)) {
            std::vector<tools::NearIndex::Hit> expected;
            for (std::size_t i = 0; i < texts.size(); ++i) {
                const int d = quiz::Utils::ComputeLevenshteinDistance(query, texts[i]);
                // Collected by ascending text index and compared as a vector, so Near must return
                // its hits in that order with exact edit counts.
                if (d <= 2) expected.push_back({i, d});
            }
            found += expected.size();
            ASSERT_EQ(index.Near(query), expected)
                << "round " << round << ", query of " << query.size() << " units";
        }
        // A round in which nothing was near would pass without testing the index.
        ASSERT_GT(found, 0u);
    }
}

}  // namespace
