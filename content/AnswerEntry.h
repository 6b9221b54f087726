#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "content/CellConversion.h"
#include "content/CellText.h"
#include "content/Entry.h"

namespace content {

class QuestionEntry;

// What the two answer tables share: AnswerID, QuestionID, Answer, and the
// question the answer belongs to.
class AnswerEntry : public Entry {
public:
    int AnswerID = 0;  // row identifier, never read
    int QuestionID = 0;
    CellText Answer;

    bool AssignColumn(int columnIndex, const RowCell& cell) override;
    // The columns AssignColumn keeps as text (Answer): only these
    // outlive the read text of the table.
    static constexpr std::uint64_t TEXT_COLUMNS = 0b100;

    // The first question with this answer's QuestionID, or null. Its
    // cache, `question`, is kept by the manager (see DatabaseManager).
    QuestionEntry* GetQuestion() const;
};

// In the header, so that the loader, which calls it for every cell, inlines it.
inline bool AnswerEntry::AssignColumn(int columnIndex, const RowCell& cell) {
    switch (columnIndex) {
        case 0:
            return AssignIntegerCell(AnswerID, cell.text);
        case 1:
            return AssignIntegerCell(QuestionID, cell.text);
        case 2:
            Answer = cell.kept;
            return true;
        default:
            return true;
    }
}

}  // namespace content
