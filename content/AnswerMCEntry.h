#pragma once

#include "content/AnswerEntry.h"

namespace content {

// One option of a multiple-choice question: AnswerID, QuestionID, Answer,
// IsCorrect (exactly "1").
class AnswerMCEntry : public AnswerEntry {
public:
    bool IsCorrect = false;

    bool AssignColumn(int columnIndex, std::string_view value) override;
};

inline bool AnswerMCEntry::AssignColumn(int columnIndex, std::string_view value) {
    if (columnIndex != 3) return AnswerEntry::AssignColumn(columnIndex, value);
    IsCorrect = ParseIsCorrectCell(value);
    return true;
}

}  // namespace content
