#pragma once

#include <string_view>

namespace content {

// The language a theme's answers are in, as a language tag ("en"), or empty
// for Dutch, the language of everything else. A theme is named after its
// school subject, and a subject that is a language is taught in it: the rule
// is the table of those subjects' names (content/SubjectLanguages.def), not a
// list of themes.
std::string_view ThemeLanguage(std::string_view themeName);

}  // namespace content
