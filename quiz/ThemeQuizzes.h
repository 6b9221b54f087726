#pragma once

#include <memory>
#include <vector>

#include "content/ThemeEntry.h"
#include "quiz/Quiz.h"

// The quizzes of a theme. They live here rather than on ThemeEntry because
// content knows nothing of quizzes.
namespace quiz {

// A new chapter quiz for every chapter of the theme, in table order,
// followed by a new practice test when `includeThemeQuiz` is set. Every call
// makes new quizzes with selections of their own.
std::vector<std::shared_ptr<Quiz>> GetQuizzes(const content::ThemeEntry& theme,
                                              bool includeThemeQuiz);

// A new practice test of the theme on every call.
std::shared_ptr<Quiz> ThemeQuiz(const content::ThemeEntry& theme);

// The mean Score of the stored last results of the theme's quizzes (the
// practice test weighs as one chapter); 0 when none has a result.
float GetAverageScore(const content::ThemeEntry& theme);

}  // namespace quiz
