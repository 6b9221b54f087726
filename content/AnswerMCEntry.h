#pragma once

#include <optional>
#include <string>

#include "content/Entry.h"

namespace content {

class QuestionEntry;

// One option of a multiple-choice question: AnswerID, QuestionID, Answer,
// IsCorrect (exactly "1").
class AnswerMCEntry : public Entry {
public:
    int AnswerID = 0;  // row identifier, never read
    int QuestionID = 0;
    std::optional<std::string> Answer;
    bool IsCorrect = false;

    bool AssignColumn(int columnIndex, std::string_view value) override;

    // The first question with this option's QuestionID, or null.
    QuestionEntry* GetQuestion() const;

private:
    mutable QuestionEntry* question = nullptr;
};

}  // namespace content
