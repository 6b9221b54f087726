#include "content/AnswerEntry.h"

#include "content/DatabaseManager.h"
#include "content/QuestionEntry.h"

namespace content {

QuestionEntry* AnswerEntry::GetQuestion() const {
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
