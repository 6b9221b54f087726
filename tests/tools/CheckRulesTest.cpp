/*
 * Pins down the building blocks of the content check: whole-word search, case folding, number
 * detection, the search for near words, and the parsing of the rules that give each theme its
 * languages. Most tests run a table of inputs against expected results. Search and folding work on
 * UTF-16, so the UTF-8 literals are converted first and positions count UTF-16 units, not bytes.
 */
#include <gtest/gtest.h>

#include "host/core/Utf16.h"
#include "tools/CheckText.h"
#include "tools/ContentCheckRules.h"
#include "tools/WordList.h"

using tools::ContentCheckRules;

// A hit inside a longer word is passed over and the search goes on: in "fietsen fiets." the first
// "fiets" is at 0, but 8 is the answer. With the curly quote counted as one unit, "rood" is at 8;
// in bytes it would be at 10.
TEST(CheckText, FindWholeNeedsWordBoundaries) {
    const struct {
        const char* text;
        const char* needle;
        std::optional<std::size_t> at;
    } cases[] = {
        {"in 1953 was", "1953", 3},
        {"19532", "1953", std::nullopt},
        {"21953", "1953", std::nullopt},
        {"fietsen fiets.", "fiets", 8},
        {"(fiets)", "fiets", 1},
        {"\xC3\xA9\xC3\xA9nmaal", "\xC3\xA9\xC3\xA9n", std::nullopt},  // é is a letter
        {"zij na\xC3\xAF"
         "ef",
         "na", std::nullopt},
        {"het is \xE2\x80\x9C"
         "rood\xE2\x80\x9D",
         "rood", 8},  // curly quotes are no letters
        // A needle that starts or ends with a sign needs no boundary there.
        {"in 's-hertogenbosch", "'s-hertogenbosch", 3},
        {"nu ca.", "ca.", 3},
        {"", "a", std::nullopt},
        {"a", "", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(tools::FindWhole(host::ToUtf16(c.text), host::ToUtf16(c.needle)), c.at)
            << c.text << " / " << c.needle;
    }
}

TEST(CheckText, FoldCaseCoversTheLatinLettersOfTheEditions) {
    // The last three signs must come out unchanged. Adding 32 to a whole range of capitals would
    // turn the multiplication sign into the division sign and the sharp s into a y with diaeresis,
    // while the capital of that y lies outside the range.
    EXPECT_EQ(host::ToUtf8(tools::FoldCase(host::ToUtf16(
                  "Ab\xC3\x80\xC3\x89\xC3\x8E\xC3\x95\xC3\x9C \xC5\xB8 \xC5\x81 \xC5\xBD \xC5\x92 "
                  "\xC3\x9F \xC3\x97 \xC3\xB7"))),
              "ab\xC3\xA0\xC3\xA9\xC3\xAE\xC3\xB5\xC3\xBC \xC3\xBF \xC5\x82 \xC5\xBE \xC5\x93 "
              "\xC3\x9F \xC3\x97 \xC3\xB7");
}

TEST(CheckText, Numbers) {
    // Signs, decimal commas, fractions, percentages and scales count as numbers, with blanks
    // around the colon allowed.
    for (const char* number : {"1953", "3,5", "3/4", "-4", "10%", "1 : 100.000", "+31"})
        EXPECT_TRUE(tools::IsNumber(number)) << number;
    // The whole text has to be the number: a unit or word beside it, or a sign without a digit,
    // makes it something else.
    for (const char* other : {"in 1953", "H2O", "", "-", "twaalf", "3 km"})
        EXPECT_FALSE(tools::IsNumber(other)) << other;
}

TEST(WordList, NearWordsFoldedNearestFirst) {
    // The 7 is the longest word kept, and the carriage return after the first word must not become
    // part of it.
    const auto list =
        tools::WordList::FromText("hond\r\nHond\nhonden\nbond\nhondenhok\nhard\nhand\n", 7);
    const auto near = list.WordsNear(u"hond", 2, {});
    std::vector<std::pair<std::string, int>> found;
    for (const auto& n : near) found.emplace_back(n.word, n.edits);
    // "Hond" is "hond" again; "hondenhok" is longer than the list keeps; among the words two
    // edits away, the one of the answer's length comes before the longer one.
    const std::vector<std::pair<std::string, int>> expected = {
        {"hond", 0}, {"bond", 1}, {"hand", 1}, {"hard", 2}, {"honden", 2}};
    EXPECT_EQ(found, expected);

    // The words in the last argument are left out. That takes away "hond" and "bond", and "hard"
    // is two edits away, so "hand" alone is left.
    const auto others = list.WordsNear(u"hond", 1, {u"hond", u"bond"});
    ASSERT_EQ(others.size(), 1u);
    EXPECT_EQ(others[0].word, "hand");
}

TEST(ContentCheckRules, BuiltinNamesTheEditionsLanguages) {
    const ContentCheckRules& rules = ContentCheckRules::Builtin();
    // Edition and theme decide together: "Engels" is checked as English in TALMA_TWO but as Dutch
    // in NORDA.
    const struct {
        const char* appName;
        const char* theme;
        std::vector<std::string> languages;
    } cases[] = {
        {"TALMA_TWO", "Engels", {"en"}},   {"TALMA_TWO", "Frans", {"fr"}},
        {"TALMA_TWO", "Wiskunde", {"nl"}}, {"TALMA_ONE", "Nederlands", {"nl"}},
        {"NORDA", "Engels", {"nl"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(rules.LanguagesOf(c.appName, c.theme), c.languages) << c.appName << c.theme;
    EXPECT_EQ(rules.languages.at("nl").package, "wdutch");
    EXPECT_EQ(rules.languages.at("en").package, "wbritish");
    EXPECT_EQ(rules.languages.at("fr").package, "wfrench");
}

TEST(ContentCheckRules, ParseRefusesMalformedRules) {
    // A valid part shared by the later cases, so that each of them fails only for the member it
    // adds or leaves out.
    const std::string languages =
        R"("languages": {"nl": {"name": "Dutch", "wordList": "/w/nl", "package": "wdutch"}})";
    // A default may be one code or a list of codes, so "nl" passes as it stands and ["de"] fails
    // only because no such language is defined. Edition names are compared with case: "Norda" is
    // not NORDA.
    const struct {
        std::string json;
        const char* error;
    } cases[] = {
        {"{", "invalid JSON"},
        {"[]", "not a JSON object"},
        {R"({"defaultLanguages": ["nl"]})", "\"languages\" must be an object"},
        {R"({"languages": {"nl": {"name": "Dutch"}}, "defaultLanguages": ["nl"]})",
         "language \"nl\" needs \"name\", \"wordList\" and \"package\""},
        {"{" + languages + "}", "\"defaultLanguages\" must be a list of language codes"},
        {"{" + languages + R"(, "defaultLanguages": ["de"]})", "unknown language \"de\""},
        {"{" + languages + R"(, "defaultLanguages": "nl", "themeLanguages": {"NORDA": 3}})",
         "\"themeLanguages\" of NORDA must be an object"},
        {"{" + languages +
             R"(, "defaultLanguages": "nl", "themeLanguages": {"NORDA": {"Duits": "de"}}})",
         "unknown language \"de\""},
        {"{" + languages + R"(, "defaultLanguages": "nl", "explanationsPending": "NORDA"})",
         "\"explanationsPending\" must be a list of appNames"},
        {"{" + languages + R"(, "defaultLanguages": "nl", "explanationsPending": ["Norda"]})",
         "\"explanationsPending\" names \"Norda\", which is none of NORDA"},
        {"{" + languages + R"(, "defaultLanguages": "nl", "realWordsPending": {}})",
         "\"realWordsPending\" must be a list of appNames"},
        {"{" + languages + R"(, "defaultLanguages": "nl", "nearTermsPending": [7]})",
         "\"nearTermsPending\" names 7, which is none of NORDA"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(ContentCheckRules::Parse(c.json, &error)) << c.json;
        // Only a part is compared, which leaves room for the JSON library's own wording and for
        // the edition names that follow NORDA.
        EXPECT_NE(error.find(c.error), std::string::npos) << c.json << ": " << error;
    }
    std::string error;
    const auto rules = ContentCheckRules::Parse(
        "{" + languages +
            R"(, "defaultLanguages": "nl", "themeLanguages": {"NORDA": {"Taal": "nl"}}})",
        &error);
    ASSERT_TRUE(rules) << error;
    // The single code "nl" is read as a list of one.
    EXPECT_EQ(rules->LanguagesOf("NORDA", "Taal"), std::vector<std::string>{"nl"});
    EXPECT_EQ(rules->languages.at("nl").wordList, "/w/nl");
}
