/*
 * Finds a theme's language by an exact, case-sensitive search through a constant table.
 */
#include "content/ThemeLanguage.h"

#include <utility>

namespace content {

namespace {

// Each macro use in the .def file becomes one {subject, language} pair.
constexpr std::pair<std::string_view, std::string_view> SUBJECT_LANGUAGES[] = {
#define QUIZ_SUBJECT_LANGUAGE(subject, language) {subject, language},
#include "content/SubjectLanguages.def"
#undef QUIZ_SUBJECT_LANGUAGE
};

}  // namespace

std::string_view ThemeLanguage(std::string_view themeName) {
    for (const auto& [subject, language] : SUBJECT_LANGUAGES)
        if (themeName == subject) return language;
    return {};
}

}  // namespace content
