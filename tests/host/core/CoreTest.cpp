/*
 * Tests log capture, seeded random ranges, colour parsing and UTF-16 conversion. Log and Random
 * are reached through static calls and keep state between them, so the random tests seed first,
 * and the log tests check which capture gets a line once another has ended.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "host/core/Color.h"
#include "host/core/Log.h"
#include "host/core/Random.h"
#include "host/core/Utf16.h"

using namespace host;

TEST(Log, CaptureTakesLinesAndNestsInnermostFirst) {
    LogCapture outer;
    Log::Info("one");
    {
        LogCapture inner;
        Log::Error("two");
        EXPECT_EQ(inner.Records(), (std::vector<LogRecord>{{LogLevel::Error, "two"}}));
    }
    // With inner gone, outer takes lines again. It never saw "two", since a line goes to the
    // innermost capture alone.
    Log::Warning("three");
    EXPECT_EQ(outer.Messages(LogLevel::Info), std::vector<std::string>{"one"});
    EXPECT_TRUE(outer.Contains(LogLevel::Warning, "three"));
    EXPECT_FALSE(outer.Contains(LogLevel::Error, "two"));
}

TEST(Log, CapturesEndingInCreationOrderLeaveTheNewestLiveOneCurrent) {
    LogCapture base;
    auto first = std::make_unique<LogCapture>();
    auto second = std::make_unique<LogCapture>();
    // Ends a capture that is neither the oldest nor the newest. When second ends later, lines must
    // fall to base and not to this freed one.
    first.reset();
    Log::Error("to the newest");
    EXPECT_TRUE(second->Contains(LogLevel::Error, "to the newest"));
    second.reset();
    Log::Error("to the base");  // must not reach either freed capture
    EXPECT_EQ(base.Messages(LogLevel::Error), std::vector<std::string>{"to the base"});
}

TEST(Random, IntRangeIsHalfOpenAndSeedReplays) {
    Random::Seed(42);
    std::set<int> seen;
    std::vector<int> first;
    for (int i = 0; i < 500; ++i) {
        const int v = Random::Range(-2, 3);
        ASSERT_GE(v, -2);
        ASSERT_LT(v, 3);
        seen.insert(v);
        first.push_back(v);
    }
    // From -2 up to but not including 3 there are five whole numbers; 500 draws make missing one
    // all but impossible.
    EXPECT_EQ(seen.size(), 5u);
    Random::Seed(42);
    for (int i = 0; i < 500; ++i) ASSERT_EQ(Random::Range(-2, 3), first[i]);
    EXPECT_EQ(Random::Range(4, 4), 4);
}

TEST(Random, FloatRangeIsClosed) {
    Random::Seed(7);
    for (int i = 0; i < 1000; ++i) {
        const float v = Random::Range(-1.0f, 1.0f);
        ASSERT_GE(v, -1.0f);
        ASSERT_LE(v, 1.0f);
    }
    EXPECT_EQ(Random::Range(2.0f, 2.0f), 2.0f);
}

TEST(Color, ParsesHtmlForms) {
    EXPECT_EQ(Color::ParseHtml("#46802a"), (Color{70 / 255.0f, 128 / 255.0f, 42 / 255.0f, 1}));
    EXPECT_EQ(Color::ParseHtml("#FF000080"), (Color{1, 0, 0, 128 / 255.0f}));
    for (const char* bad : {"", "46802a", "#46802", "#46802g", "#46802a0", "red"})
        EXPECT_FALSE(Color::ParseHtml(bad).has_value()) << bad;
}

TEST(Utf16, CountsCodeUnitsAndRoundTrips) {
    // The emoji lies above U+FFFF and takes a surrogate pair, hence 2. The stray byte 0xFF counts
    // as one unit between a and b, hence 3.
    struct Case {
        const char* utf8;
        std::size_t units;
    } cases[] = {{"", 0},
                 {"Belgie", 6},
                 {"België", 6},
                 {"\xF0\x9F\x98\x80", 2},
                 {"a\xFF"
                  "b",
                  3}};
    for (const auto& c : cases) {
        EXPECT_EQ(Utf16Length(c.utf8), c.units) << c.utf8;
        EXPECT_EQ(ToUtf16(c.utf8).size(), c.units) << c.utf8;
    }
    EXPECT_EQ(ToUtf8(ToUtf16("Een 😀 en é")), "Een 😀 en é");
    char16_t buffer[2];
    // The result is the full length, 4, though only two units fit in the buffer.
    EXPECT_EQ(ToUtf16("abcd", buffer, 2), 4u);
    EXPECT_EQ(buffer[1], u'b');
    EXPECT_EQ(StripBom("\xEF\xBB\xBF"
                       "1,a"),
              "1,a");
    EXPECT_EQ(StripBom("1,a"), "1,a");
}
