#pragma once

#include <optional>
#include <string>

#include "content/Entry.h"

namespace content {

class QuestionEntry;

// One accepted answer of an open question: AnswerID, QuestionID, Answer.
class AnswerOpenEntry : public Entry {
public:
    int AnswerID = 0;  // row identifier, never read
    int QuestionID = 0;
    std::optional<std::string> Answer;

    bool AssignColumn(int columnIndex, std::string_view value) override;

    // The first question with this answer's QuestionID, or null.
    QuestionEntry* GetQuestion() const;

private:
    mutable QuestionEntry* question = nullptr;
};

}  // namespace content
