/*
 * Turns a theme's chapters into quizzes and averages their last results over a list it builds for
 * itself, practice test included.
 */
#include "quiz/ThemeQuizzes.h"

namespace quiz {

std::vector<std::shared_ptr<Quiz>> GetQuizzes(const content::ThemeEntry& theme,
                                              bool includeThemeQuiz) {
    std::vector<std::shared_ptr<Quiz>> quizzes;
    for (const content::ChapterEntry* chapter : *theme.GetChapters())
        quizzes.push_back(std::make_shared<Quiz>(*chapter));
    if (includeThemeQuiz) quizzes.push_back(ThemeQuiz(theme));
    return quizzes;
}

std::shared_ptr<Quiz> ThemeQuiz(const content::ThemeEntry& theme) {
    return std::make_shared<Quiz>(theme);
}

float GetAverageScore(const content::ThemeEntry& theme) {
    double sum = 0;
    int count = 0;
    for (const auto& quiz : GetQuizzes(theme, true)) {
        if (const auto result = quiz->GetLastResult()) {
            sum += result->Score();
            ++count;
        }
    }
    // Quizzes without a result are left out: scores 8 and 6 beside an unfinished quiz give 14 / 2
    // = 7, not 14 / 3.
    return count == 0 ? 0.0f : float(sum / count);
}

}  // namespace quiz
