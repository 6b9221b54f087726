#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Options.h"

namespace {

std::optional<app::Options> Parse(std::vector<const char*> args, std::string& error) {
    args.insert(args.begin(), "quiz-app");
    return app::ParseOptions(int(args.size()), args.data(), error);
}

TEST(Options, RunOptions) {
    std::string error;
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

TEST(Options, MalformedRunOptions) {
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
        std::string error;
        EXPECT_FALSE(Parse(c.args, error)) << c.error;
        EXPECT_EQ(error, c.error);
    }
}

}  // namespace
