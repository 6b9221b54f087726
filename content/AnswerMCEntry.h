#pragma once

#include "content/AnswerEntry.h"

namespace content {

// One option of a multiple-choice question: AnswerID, QuestionID, Answer,
// IsCorrect (exactly "1").
class AnswerMCEntry : public AnswerEntry {
public:
    bool IsCorrect = false;

    bool AssignColumn(int columnIndex, const RowCell& cell) override;
};

inline bool AnswerMCEntry::AssignColumn(int columnIndex, const RowCell& cell) {
    if (columnIndex != 3) return AnswerEntry::AssignColumn(columnIndex, cell);
    IsCorrect = ParseIsCorrectCell(cell.text);
    return true;
}

}  // namespace content
