#pragma once

#include <optional>
#include <string>

#include "content/AnswerType.h"
#include "content/CellConversion.h"
#include "content/Entry.h"
#include "content/QuestionType.h"

namespace content {

class ChapterEntry;
class AnswerMCEntry;
class AnswerOpenEntry;

// One row of the questions table: QuestionID, ChapterID, QuestionTypeString,
// Question, ArticleTitle, ArticleText, ArticleSource, ImagePath, Order,
// AnswerTypeString.
class QuestionEntry : public Entry {
public:
    // Typing errors tolerated in an open answer.
    static constexpr int FAULT_TOLERANCE = 2;

    int QuestionID = 0;
    int ChapterID = 0;
    std::optional<std::string> QuestionTypeString;  // "afbeelding", "artikel", "standaard"
    std::optional<std::string> Question;
    std::optional<std::string> ArticleTitle;
    std::optional<std::string> ArticleText;
    std::optional<std::string> ArticleSource;
    std::optional<std::string> ImagePath;         // picture key, e.g. "Pictures\kaart"
    int Order = 0;                                // stored, never read
    std::optional<std::string> AnswerTypeString;  // "meerkeuze", "open"

    bool AssignColumn(int columnIndex, std::string_view value) override;

    // The table words mapped exactly (case-sensitive, untrimmed). A word that
    // maps to nothing gives None and is compared again on the next call.
    QuestionType GetQuestionType() const;
    AnswerType GetAnswerType() const;

    // The first chapter with this question's ChapterID, or null.
    ChapterEntry* GetChapter() const;

    // The options of a question whose answer type has been resolved to
    // MultipleChoice (by GetAnswerType, which this does not call), in table
    // order, as one shared list; for any other question a new empty list
    // (which stays alive until the next such call, so `for (x : *q.GetMCAnswers())`
    // is safe).
    SharedList<AnswerMCEntry> GetMCAnswers() const;

    // The first option of GetMCAnswers() marked correct, or null.
    AnswerMCEntry* GetCorrectMCAnswer() const;

    // As GetMCAnswers, for a question resolved to Open.
    SharedList<AnswerOpenEntry> GetOpenAnswers() const;

private:
    mutable QuestionType questionType = QuestionType::None;
    mutable AnswerType answerType = AnswerType::None;
    mutable ChapterEntry* chapter = nullptr;
    mutable SharedList<AnswerMCEntry> mcAnswers;
    mutable AnswerMCEntry* correctMCAnswer = nullptr;
    mutable SharedList<AnswerOpenEntry> openAnswers;
    // The latest uncached lists handed out, kept alive for loops over them.
    mutable SharedList<AnswerMCEntry> unmatchedMCAnswers;
    mutable SharedList<AnswerOpenEntry> unmatchedOpenAnswers;
};

// In the header, so that the loader, which calls it for every cell, inlines it.
inline bool QuestionEntry::AssignColumn(int columnIndex, std::string_view value) {
    switch (columnIndex) {
        case 0:
            return AssignIntegerCell(QuestionID, value);
        case 1:
            return AssignIntegerCell(ChapterID, value);
        case 2:
            QuestionTypeString.emplace(value);
            return true;
        case 3:
            Question.emplace(value);
            return true;
        case 4:
            ArticleTitle.emplace(value);
            return true;
        case 5:
            ArticleText.emplace(value);
            return true;
        case 6:
            ArticleSource.emplace(value);
            return true;
        case 7:
            ImagePath.emplace(value);
            return true;
        case 8:
            return AssignIntegerCell(Order, value);
        case 9:
            AnswerTypeString.emplace(value);
            return true;
        default:
            return true;
    }
}

}  // namespace content
