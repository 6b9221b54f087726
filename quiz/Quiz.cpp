/*
 * Gives each kind of quiz its identity, its question selection and its stored result. A
 * constructor fixes the kind: a chapter, a whole theme, or a theme with a ready list of mistakes.
 * GetQuestions fills the selection on first use and keeps it for the life of the object. Results
 * travel through the PreferenceStore under a key built from quizID, except for the practice of
 * mistakes, which bypasses the store both ways.
 */
#include "quiz/Quiz.h"

#include <algorithm>
#include <cstdint>

#include "host/core/Log.h"
#include "host/io/PreferenceStore.h"
#include "quiz/CurrentEdition.h"
#include "quiz/ListExtensions.h"

namespace quiz {

namespace {

// ThemeID + 1000000, wrapping like 32-bit arithmetic instead of overflowing
// for an absurd ThemeID in the table.
int ThemeQuizID(int themeID) {
    return int(std::uint32_t(themeID) + std::uint32_t(Quiz::THEME_QUIZ_ID_OFFSET));
}

}  // namespace

Quiz::Quiz(const content::ChapterEntry& chapter)
    : quizID(chapter.ChapterID), name(chapter.Name.value_or("")), chapter(&chapter) {}

Quiz::Quiz(const content::ThemeEntry& theme)
    : quizID(ThemeQuizID(theme.ThemeID)),
      name("Oefentoets " + theme.Name.value_or("")),
      theme(&theme) {}

// A null list becomes an empty one, so GetQuestions finds a selection already made and never falls
// back to gathering the whole theme.
Quiz::Quiz(const content::ThemeEntry& theme, content::SharedList<content::QuestionEntry> questions)
    : quizID(int(std::uint32_t(theme.ThemeID) + std::uint32_t(MISTAKES_QUIZ_ID_OFFSET))),
      name(MISTAKES_NAME),
      theme(&theme),
      questions(questions ? std::move(questions)
                          : std::make_shared<std::vector<content::QuestionEntry*>>()),
      mistakes(true) {}

std::string Quiz::GetFullName() const {
    return chapter != nullptr ? chapter->GetFullName() : name;
}

const content::ThemeEntry* Quiz::GetTheme() const {
    if (theme == nullptr && chapter != nullptr) theme = chapter->GetTheme();
    return theme;
}

content::SharedList<content::QuestionEntry> Quiz::GetQuestions(bool filter) {
    if (questions) return questions;

    if (chapter != nullptr) {
        questions = chapter->GetQuestions();
    } else {
        // The theme gathers into a list of its own, so shuffling it leaves the chapters' lists in
        // their order.
        questions = std::make_shared<std::vector<content::QuestionEntry*>>();
        for (const content::ChapterEntry* member : *theme->GetChapters()) {
            const auto chapterQuestions = member->GetQuestions();
            questions->insert(questions->end(), chapterQuestions->begin(), chapterQuestions->end());
        }
    }
    if (!filter) return questions;

    ListExtensions::Shuffle(*questions);
    // A negative amount is raised to 0 before the conversion to size_t, where it would turn into a
    // huge count. With 20 questions and an amount of 7, 7 are kept; with 5 questions, all 5.
    const int amount =
        chapter != nullptr ? CurrentEdition::Read().questionsPerChapter : THEME_QUESTIONS_AMOUNT;
    const std::size_t keep = std::min(questions->size(), std::size_t(std::max(amount, 0)));
    // The head is copied into a new list instead of resizing the old one, which for a chapter quiz
    // is still the chapter's own and would lose questions for good.
    questions = std::make_shared<std::vector<content::QuestionEntry*>>(
        questions->begin(), questions->begin() + std::ptrdiff_t(keep));
    return questions;
}

std::string Quiz::ResultKey() const {
    // The offsets in quizID keep the keys apart: the practice test of ThemeID 3 uses
    // chapter_1000003_result.
    return "chapter_" + std::to_string(quizID) + "_result";
}

std::optional<QuizResult> Quiz::GetLastResult() const {
    if (mistakes) return std::nullopt;
    const host::PreferenceStore& store = host::PreferenceStore::Current();
    const std::string key = ResultKey();
    if (!store.HasKey(key)) return std::nullopt;
    std::string problem;
    auto result = QuizResult::Deserialize(store.GetString(key), &problem);
    if (!result && !problem.empty())
        host::Log::Warning("Stored result \"" + key + "\" is unreadable (" + problem +
                           "); reading it as no result.");
    // A hand-edited store may claim more right answers than questions, or
    // fewer than none: the grade is only defined within the quiz's own counts.
    if (result && (result->totalQuestions < 0 || result->correctAnswers < 0 ||
                   result->correctAnswers > result->totalQuestions)) {
        const QuizResult stored = *result;
        // The total is corrected first because std::clamp needs an upper bound of at least 0. So 9
        // out of 7 reads as 7 out of 7, and 3 out of -2 as 0 out of 0.
        result->totalQuestions = std::max(result->totalQuestions, 0);
        result->correctAnswers = std::clamp(result->correctAnswers, 0, result->totalQuestions);
        host::Log::Warning("Stored result \"" + key + "\" claims " +
                           std::to_string(stored.correctAnswers) + " right out of " +
                           std::to_string(stored.totalQuestions) + "; reading it as " +
                           std::to_string(result->correctAnswers) + " out of " +
                           std::to_string(result->totalQuestions) + ".");
    }
    return result;
}

bool Quiz::SetLastResult(const QuizResult& value) const {
    // Nothing had to be kept, so this counts as success.
    if (mistakes) return true;
    host::PreferenceStore& store = host::PreferenceStore::Current();
    store.SetString(ResultKey(), value.Serialize());
    return !store.Unsaved();
}

}  // namespace quiz
