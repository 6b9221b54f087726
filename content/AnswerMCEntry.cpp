/*
 * Fills one multiple-choice option from the cells of its table row and finds the question it
 * belongs to. GetQuestion matches on the QuestionID that AssignColumn stores, so it is meaningful
 * only once the row has been read.
 */
#include "content/AnswerMCEntry.h"

#include "content/CellConversion.h"
#include "content/DatabaseManager.h"
#include "content/QuestionEntry.h"

namespace content {

bool AnswerMCEntry::AssignColumn(int columnIndex, std::string_view value) {
    switch (columnIndex) {
        case 0:
        case 1: {
            // Parsed before either member is written, so a cell that is not a number leaves both
            // ids as they were.
            const auto id = ParseIntegerCell(value);
            if (!id) return false;
            (columnIndex == 0 ? AnswerID : QuestionID) = *id;
            return true;
        }
        case 2:
            Answer.emplace(value);
            return true;
        case 3:
            IsCorrect = ParseIsCorrectCell(value);
            return true;
        default:
            return true;
    }
}

QuestionEntry* AnswerMCEntry::GetQuestion() const {
    // Only a hit is remembered: after a miss question stays null and the next call searches again.
    if (question != nullptr || DatabaseManager == nullptr) return question;
    for (QuestionEntry* candidate : DatabaseManager->QuestionEntries()) {
        if (candidate->QuestionID == QuestionID) {
            question = candidate;
            break;
        }
    }
    return question;
}

}  // namespace content
