#pragma once

#include <optional>

#include "content/AppName.h"

namespace quiz {

// The edition settings that selection and grading read at every use, so a
// changed profile takes effect at once.
struct CurrentEdition {
    // None when the build has no settings asset (already logged).
    std::optional<content::AppName> appName;
    // The edition's chapter-quiz length; the profile default when the
    // edition's profile is missing (already logged).
    int questionsPerChapter = 0;

    static CurrentEdition Read();
};

}  // namespace quiz
