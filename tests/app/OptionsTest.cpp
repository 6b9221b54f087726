/*
 * Feeds command lines to app::ParseOptions and checks the options that come back or, for a refused
 * line, the exact error text. Every case goes through Parse, which supplies the program name, so
 * the tests list only the arguments after it. Accepted values are tested next to the defaults that
 * hold without them.
 */
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "app/Options.h"

namespace {

// Takes the list by value, as it puts the program name in front. ParseOptions gets the count and
// no closing null pointer, so it must stop at the count.
std::optional<app::Options> Parse(std::vector<const char*> args, std::string& error) {
    args.insert(args.begin(), "quiz-app");
    return app::ParseOptions(int(args.size()), args.data(), error);
}

TEST(Options, RunOptions) {
    std::string error;
    // Mixes both spellings, a value as the next argument and a value after "=". The lone "-" must
    // pass as the value of --script and not be read as an option.
    const auto options = Parse({"--headless", "--script", "-", "--screenshot-dir=shots",
                                "--edition", "talma-two", "--summary"},
                               error);
    ASSERT_TRUE(options) << error;
    EXPECT_TRUE(options->headless);
    EXPECT_EQ(options->script, "-");
    EXPECT_EQ(options->screenshotDir, std::filesystem::path("shots"));
    EXPECT_EQ(options->edition, "talma-two");
    EXPECT_TRUE(options->summary);
    EXPECT_FALSE(options->check);

    const auto defaults = Parse({}, error);
    ASSERT_TRUE(defaults);
    EXPECT_FALSE(defaults->headless);
    EXPECT_FALSE(defaults->script);
    EXPECT_FALSE(defaults->screenshotDir);
    EXPECT_EQ(defaults->edition, "norda");
    EXPECT_FALSE(defaults->demo);
    EXPECT_TRUE(Parse({"--demo"}, error)->demo);
}

TEST(Options, EditionsComeFromTheEditionList) {
    std::string error;
    for (const char* edition : {"norda", "talma-one", "talma-two"}) {
        const auto options = Parse({"--edition", edition}, error);
        ASSERT_TRUE(options) << edition << ": " << error;
        EXPECT_EQ(options->edition, edition);
    }
    // Editions match by their lower-case, hyphenated names; the enumerator's spelling is refused.
    EXPECT_FALSE(Parse({"--edition", "TALMA_ONE"}, error));
    EXPECT_EQ(error, "unknown edition \"TALMA_ONE\"");
    const std::string usage = app::Usage();
    EXPECT_EQ(usage.substr(0, usage.find('\n')),
              "usage: quiz-app [--edition norda|talma-one|talma-two | --resources DIR]");
}

TEST(Options, MalformedRunOptions) {
    // A value that is absent, one that is empty after "=", and one given to a plain switch each
    // have a message of their own.
    const struct {
        std::vector<const char*> args;
        std::string error;
    } cases[] = {
        {{"--script"}, "option --script needs a value"},
        {{"--script="}, "--script needs a file name or -"},
        {{"--headless=yes"}, "option --headless takes no value"},
        {{"--summary=1"}, "option --summary takes no value"},
        {{"--demo=on"}, "option --demo takes no value"},
        {{"--screenshot-dir"}, "option --screenshot-dir needs a value"},
    };
    for (const auto& c : cases) {
        // New for each case, so a message left by an earlier case cannot pass for this one.
        std::string error;
        EXPECT_FALSE(Parse(c.args, error)) << c.error;
        EXPECT_EQ(error, c.error);
    }
}

}  // namespace

namespace {

TEST(Options, ScreenSize) {
    std::string error;
    const auto defaults = Parse({}, error);
    ASSERT_TRUE(defaults);
    EXPECT_EQ(defaults->width, 540);
    EXPECT_EQ(defaults->height, 960);
    // Covers upright and sideways screens, and 320x480, which is the lower limit itself and still
    // accepted.
    for (const auto& [arg, width, height] :
         {std::tuple{"--size=360x640", 360, 640}, std::tuple{"--size=960x540", 960, 540},
          std::tuple{"--size=320x480", 320, 480}, std::tuple{"--size=1080x2340", 1080, 2340}}) {
        const auto options = Parse({arg}, error);
        ASSERT_TRUE(options) << arg << ": " << error;
        EXPECT_EQ(options->width, width) << arg;
        EXPECT_EQ(options->height, height) << arg;
    }
    // Text that does not parse and numbers out of range get different messages. "540x-9" does
    // parse, so it fails on the range, while "540x96O" ends in a letter O and fails on the form.
    // 540x99999 has a good width and is refused for its height alone.
    const struct {
        const char* arg;
        std::string error;
    } bad[] = {
        {"--size=540", "--size needs WIDTHxHEIGHT in pixels, such as 540x960, not \"540\""},
        {"--size=x960", "--size needs WIDTHxHEIGHT in pixels, such as 540x960, not \"x960\""},
        {"--size=540x-9", "--size 540x-9 is outside 320x480 to 8192x8192"},
        {"--size=540x96O", "--size needs WIDTHxHEIGHT in pixels, such as 540x960, not \"540x96O\""},
        {"--size=240x400", "--size 240x400 is outside 320x480 to 8192x8192"},
        {"--size=540x99999", "--size 540x99999 is outside 320x480 to 8192x8192"},
    };
    // The error string is shared here, but each expected text quotes its own size, so a stale one
    // cannot match.
    for (const auto& c : bad) {
        EXPECT_FALSE(Parse({c.arg}, error)) << c.arg;
        EXPECT_EQ(error, c.error);
    }
    EXPECT_NE(app::Usage().find("--size WxH"), std::string::npos);
}

}  // namespace

namespace {

TEST(Options, TodaySetsTheAppsDate) {
    std::string error;
    const auto options = Parse({"--today", "2027-01-05"}, error);
    ASSERT_TRUE(options) << error;
    ASSERT_TRUE(options->today);
    EXPECT_EQ(quiz::FormatDay(*options->today), "2027-01-05");
    // 2028 is a leap year, so 29 February exists; the same day in 2027 is among the refused dates
    // below.
    EXPECT_EQ(Parse({"--today=2028-02-29"}, error)->today, quiz::ParseDay("2028-02-29"));
    EXPECT_FALSE(Parse({}, error)->today);
    // Some of these have the right form but name no real day, such as month 13; others have the
    // parts in the wrong order or lack the leading zeros.
    for (const char* bad : {"2027-02-29", "2027-13-01", "5-1-2027", "2027-1-5", "morgen", ""}) {
        EXPECT_FALSE(Parse({"--today", bad}, error)) << bad;
        EXPECT_EQ(error, std::string("--today needs a date as YYYY-MM-DD, such as 2027-01-05, "
                                     "not \"") +
                             bad + "\"");
    }
    // With no argument after it the option fails earlier, on the general message for a missing
    // value.
    EXPECT_FALSE(Parse({"--today"}, error));
    EXPECT_EQ(error, "option --today needs a value");
    EXPECT_NE(app::Usage().find("--today YYYY-MM-DD"), std::string::npos);
}

}  // namespace
