/*
 * Sorts a theme's questions by the practice state History holds for them and builds a quiz from
 * the due ones. ThemeMistakes does the walking and counting, MistakesQuiz cuts its list to length,
 * and MasteredInChapter reads the same state for one chapter.
 */
#include "quiz/Mistakes.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "content/ChapterEntry.h"
#include "quiz/History.h"

namespace quiz {

MistakesDue ThemeMistakes(const content::ThemeEntry& theme, Day today) {
    MistakesDue result;
    std::vector<std::pair<Day, content::QuestionEntry*>> due;
    for (const content::ChapterEntry* chapter : *theme.GetChapters()) {
        for (content::QuestionEntry* question : *chapter->GetQuestions()) {
            ++result.questions;
            const QuestionState state = History::StateOf(question->QuestionID);
            if (state.mastered) ++result.mastered;
            // Without a due day a question still counts in the totals above, but reaches neither
            // the list nor next.
            if (!state.due) continue;
            // Today itself counts as due: on day 10, days 8 and 10 are listed, while 14 and 12
            // leave next at 12.
            if (*state.due <= today)
                due.emplace_back(*state.due, question);
            else if (!result.next || *state.due < *result.next)
                result.next = state.due;
        }
    }
    std::stable_sort(due.begin(), due.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    result.due = std::make_shared<std::vector<content::QuestionEntry*>>();
    for (const auto& [day, question] : due) result.due->push_back(question);
    return result;
}

std::shared_ptr<Quiz> MistakesQuiz(const content::ThemeEntry& theme, Day today) {
    const MistakesDue mistakes = ThemeMistakes(theme, today);
    auto questions = mistakes.due;
    // Shortening in place is harmless here, because ThemeMistakes built this list afresh.
    if (questions->size() > std::size_t(MISTAKES_PER_PRACTICE))
        questions->resize(std::size_t(MISTAKES_PER_PRACTICE));
    return std::make_shared<Quiz>(theme, std::move(questions));
}

int MasteredInChapter(const content::ChapterEntry& chapter) {
    int mastered = 0;
    for (const content::QuestionEntry* question : *chapter.GetQuestions())
        mastered += History::StateOf(question->QuestionID).mastered ? 1 : 0;
    return mastered;
}

}  // namespace quiz
