#pragma once

#include <optional>
#include <string>

#include "content/ChapterEntry.h"
#include "content/Entry.h"
#include "content/QuestionEntry.h"
#include "content/ThemeEntry.h"
#include "quiz/QuizResult.h"

namespace quiz {

// One run of questions: a chapter quiz (identity = the chapter's ChapterID)
// or a theme's practice test (identity = ThemeID + 1000000). Made afresh
// whenever a theme's quizzes are listed; holds its own question selection.
// The content records it refers to belong to the DatabaseManager.
class Quiz : public content::Entry {
public:
    static constexpr int THEME_QUESTIONS_AMOUNT = 15;
    static constexpr int THEME_QUIZ_ID_OFFSET = 1000000;

    static constexpr int MISTAKES_QUIZ_ID_OFFSET = 2000000;
    static constexpr const char* MISTAKES_NAME = "Oefen je fouten";

    explicit Quiz(const content::ChapterEntry& chapter);
    explicit Quiz(const content::ThemeEntry& theme);
    // "Oefen je fouten" of a theme: exactly `questions`, in their order
    // (identity = ThemeID + 2000000). It keeps no result of its own.
    Quiz(const content::ThemeEntry& theme, content::SharedList<content::QuestionEntry> questions);

    // Whether this is a theme's practice of its mistakes.
    bool IsMistakesPractice() const { return mistakes; }

    int QuizID() const { return quizID; }
    const std::string& Name() const { return name; }

    // "H3 Rome" for a chapter quiz (the chapter's full name), Name for a
    // practice test.
    std::string GetFullName() const;

    const content::ChapterEntry* GetChapter() const { return chapter; }
    // The practice test's theme, or the chapter's theme (looked up once).
    const content::ThemeEntry* GetTheme() const;

    // The questions in the order they are presented. The first call decides
    // and every later call returns the same list, whatever `filter` says.
    // With `filter` the source is shuffled and cut to the quiz length; a
    // chapter quiz shuffles the chapter's own cached list in place, so later
    // quizzes of that chapter start from the order it leaves. Without
    // `filter` the whole source list is kept as it is.
    content::SharedList<content::QuestionEntry> GetQuestions(bool filter);

    // The last stored result of this quiz; none when nothing (or only empty
    // text) is stored, and always none for the practice of mistakes. A stored
    // text that is no result reads as none with a warning naming the key, and
    // is left in the store untouched. Counts outside the quiz (more right
    // answers than questions, fewer than none) are read within it, with a
    // warning.
    std::optional<QuizResult> GetLastResult() const;
    // Stores `value` as this quiz's last result, replacing the earlier one;
    // the practice of mistakes stores nothing. False when it could not be
    // kept on the device (it stays in memory and the store's next save tries
    // again).
    bool SetLastResult(const QuizResult& value) const;

private:
    // "chapter_{QuizID}_result", for both kinds of quiz.
    std::string ResultKey() const;

    int quizID = 0;
    std::string name;
    const content::ChapterEntry* chapter = nullptr;
    mutable const content::ThemeEntry* theme = nullptr;
    content::SharedList<content::QuestionEntry> questions;
    bool mistakes = false;
};

}  // namespace quiz
