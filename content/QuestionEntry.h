#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "content/AnswerType.h"
#include "content/ByteEnum.h"
#include "content/CellConversion.h"
#include "content/CellText.h"
#include "content/Entry.h"
#include "content/QuestionType.h"

namespace content {

class ChapterEntry;
class AnswerMCEntry;
class AnswerOpenEntry;
class AnswerRefusedEntry;

// One row of the questions table: QuestionID, ChapterID, QuestionTypeString,
// Question, ArticleTitle, ArticleText, ArticleSource, ImagePath, Order,
// AnswerTypeString and, optionally, Explanation and ImageDescription.
class QuestionEntry : public Entry {
public:
    // Typing errors tolerated in an open answer.
    static constexpr int FAULT_TOLERANCE = 2;

    int QuestionID = 0;
    int ChapterID = 0;
    CellText QuestionTypeString;  // "afbeelding", "artikel", "standaard"
    CellText Question;
    CellText ArticleTitle;
    CellText ArticleText;
    CellText ArticleSource;
    CellText ImagePath;  // picture key, e.g. "Pictures\kaart"
    int Order = 0;       // stored, never read

private:
    // Here, in the room the word-aligned cells leave after Order.
    mutable ByteEnum<QuestionType> questionType = QuestionType::None;
    mutable ByteEnum<AnswerType> answerType = AnswerType::None;

public:
    CellText AnswerTypeString;  // "meerkeuze", "open"
    // Why the right answer is right, shown after every answer; absent in
    // tables written before the column existed.
    CellText Explanation;
    // What the picture shows, for a pupil who cannot see it, where the
    // question needs more than "<question> afbeelding"; absent or blank: that.
    CellText ImageDescription;

    bool AssignColumn(int columnIndex, const RowCell& cell) override;
    // The columns AssignColumn keeps as text (the type words, the question, the article, the
    // picture, the explanation, the picture's description): only these outlive the read
    // text of the table.
    static constexpr std::uint64_t TEXT_COLUMNS = 0b1110'1111'1100;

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

    // As GetOpenAnswers, the forms refused although near an accepted answer.
    SharedList<AnswerRefusedEntry> GetRefusedAnswers() const;

private:
    // What the record finds on first use. Made only then: most questions of
    // a large edition are never opened, and a record without them is a
    // third of the size.
    struct Links {
        ChapterEntry* chapter = nullptr;
        SharedList<AnswerMCEntry> mcAnswers;
        AnswerMCEntry* correctMCAnswer = nullptr;
        SharedList<AnswerOpenEntry> openAnswers;
        SharedList<AnswerRefusedEntry> refusedAnswers;
        // The latest uncached lists handed out, kept alive for loops over them.
        SharedList<AnswerMCEntry> unmatchedMCAnswers;
        SharedList<AnswerOpenEntry> unmatchedOpenAnswers;
        SharedList<AnswerRefusedEntry> unmatchedRefusedAnswers;
    };
    Links& Found() const;

    mutable std::unique_ptr<Links> links;
};

// In the header, so that the loader, which calls it for every cell, inlines it.
inline bool QuestionEntry::AssignColumn(int columnIndex, const RowCell& cell) {
    switch (columnIndex) {
        case 0:
            return AssignIntegerCell(QuestionID, cell.text);
        case 1:
            return AssignIntegerCell(ChapterID, cell.text);
        case 2:
            QuestionTypeString = cell.kept;
            return true;
        case 3:
            Question = cell.kept;
            return true;
        case 4:
            ArticleTitle = cell.kept;
            return true;
        case 5:
            ArticleText = cell.kept;
            return true;
        case 6:
            ArticleSource = cell.kept;
            return true;
        case 7:
            ImagePath = cell.kept;
            return true;
        case 8:
            return AssignIntegerCell(Order, cell.text);
        case 9:
            AnswerTypeString = cell.kept;
            return true;
        case 10:
            Explanation = cell.kept;
            return true;
        case 11:
            ImageDescription = cell.kept;
            return true;
        default:
            return true;
    }
}

}  // namespace content
