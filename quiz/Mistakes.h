#pragma once

#include <memory>
#include <optional>

#include "content/ThemeEntry.h"
#include "quiz/Day.h"
#include "quiz/Quiz.h"

namespace quiz {

// A theme's mistakes as they stand on `today`.
struct MistakesDue {
    // The due questions, most overdue first (theme order among equals).
    content::SharedList<content::QuestionEntry> due;
    // The earliest day a question of the theme still in practice comes back
    // after today; none when nothing is in practice.
    std::optional<Day> next;
    // Questions of the theme whose last two answers were right.
    int mastered = 0;
    int questions = 0;
};

// At most this many due questions make one practice.
inline constexpr int MISTAKES_PER_PRACTICE = 15;

MistakesDue ThemeMistakes(const content::ThemeEntry& theme, Day today);

// "Oefen je fouten" of the theme: its due questions, at most
// MISTAKES_PER_PRACTICE, most overdue first.
std::shared_ptr<Quiz> MistakesQuiz(const content::ThemeEntry& theme, Day today);

// Mastered questions of one chapter.
int MasteredInChapter(const content::ChapterEntry& chapter);

}  // namespace quiz
