/*
 * Checks that ThemeLanguage maps three exact subject names to language codes and gives other
 * names, even "Engelse les", an empty text.
 */
#include <gtest/gtest.h>

#include "content/ThemeLanguage.h"

TEST(ThemeLanguage, AThemeNamedAfterALanguageSubjectIsInItAndEveryOtherIsDutch) {
    const struct {
        const char* name;
        const char* language;
    } cases[] = {
        {"Engels", "en"}, {"Frans", "fr"},    {"Duits", "de"},
        {"Wiskunde", ""}, {"Nederlands", ""}, {"Engelse les", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(content::ThemeLanguage(c.name), c.language) << c.name;
}
