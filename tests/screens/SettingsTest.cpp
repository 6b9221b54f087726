/*
 * Checks how Settings turns stored strings into values, and how the text size steps round. The
 * fixture's store is the one Settings works on, although no call passes it along: the tests write
 * raw strings through Store() and read them back through Settings, or let Settings do both.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "host/io/PreferenceStore.h"
#include "screens/Settings.h"
#include "tests/support/RegisteredStore.h"

using screens::Settings;

namespace {

struct SettingsTest : ::testing::Test {
    host::PreferenceStore& Store() { return *store; }
    testsupport::RegisteredStore store;
};

}  // namespace

TEST_F(SettingsTest, StoredValuesReadBackAndAnythingElseReadsAsTheDefault) {
    // The same string goes under all four keys, so a good value for one setting is a bad one for
    // another: "125" is a text size but leaves the switches at their defaults. A number must be
    // one of the steps ("300" is not) and the words match by exact case.
    const struct {
        const char* stored;  // nullptr: no value at all
        int textSize;
        bool onOff;  // what an on/off setting defaulting to off reads
    } cases[] = {{nullptr, 100, false}, {"", 100, false},    {"125", 125, false},
                 {"200", 200, false},   {"300", 100, false}, {"12x", 100, false},
                 {"aan", 100, true},    {"uit", 100, false}, {"AAN", 100, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "(none)");
        // Keeps the previous row's strings out of this one; the nullptr row needs the keys to be
        // absent.
        Store().DeleteAll();
        if (c.stored != nullptr) {
            Store().SetString(Settings::TEXT_SIZE_KEY, c.stored);
            Store().SetString(Settings::READ_ALOUD_KEY, c.stored);
            Store().SetString(Settings::AUTO_CONTINUE_KEY, c.stored);
            Store().SetString(Settings::DARK_THEME_KEY, c.stored);
        }
        EXPECT_EQ(Settings::TextSizePercent(), c.textSize);
        EXPECT_EQ(Settings::ReadAloud(), c.onOff);
        // Moving on by itself defaults to on: only "uit" stops it.
        EXPECT_EQ(Settings::AutoContinue(), c.stored == nullptr || std::string(c.stored) != "uit");
        // The dark theme follows the system unless "aan" or "uit" is stored.
        const bool chosen = c.stored != nullptr &&
                            (std::string(c.stored) == "aan" || std::string(c.stored) == "uit");
        // An empty optional means no choice was stored, which a plain false could not tell apart
        // from "uit".
        EXPECT_EQ(Settings::DarkTheme().has_value(), chosen);
        if (c.stored != nullptr) {
            EXPECT_EQ(Store().GetString(Settings::TEXT_SIZE_KEY), c.stored)
                << "reading never rewrites a value";
        }
    }
}

TEST_F(SettingsTest, TheTextSizeCyclesThroughItsSteps) {
    int size = Settings::TextSizePercent();
    std::vector<std::string> labels;
    // Five rounds for four sizes, so the last label shows the wrap from 200 back to 100. Each new
    // size is read back from the store, so a step that didn't survive storing would show up in the
    // labels.
    for (int i = 0; i < 5; ++i) {
        labels.push_back(Settings::TextSizeLabel(size));
        Settings::SetTextSizePercent(Settings::NextTextSize(size));
        size = Settings::TextSizePercent();
    }
    EXPECT_EQ(labels, (std::vector<std::string>{"Tekstgrootte: 100%", "Tekstgrootte: 125%",
                                                "Tekstgrootte: 150%", "Tekstgrootte: 200%",
                                                "Tekstgrootte: 100%"}));
    // 137 lies between two steps, yet is not moved up to 150.
    EXPECT_EQ(Settings::NextTextSize(137), 100) << "an unknown size starts over";
}
