#include "content/AnswerEntry.h"

#include "content/DatabaseManager.h"
#include "content/QuestionEntry.h"

namespace content {

QuestionEntry* AnswerEntry::GetQuestion() const {
    if (DatabaseManager == nullptr) return nullptr;
    auto& questions = DatabaseManager->answerQuestions;
    if (const auto cached = questions.find(this); cached != questions.end()) return cached->second;
    for (QuestionEntry* candidate : DatabaseManager->QuestionEntries()) {
        if (candidate->QuestionID == QuestionID) {
            // Only a found question is kept: a search that finds none runs again.
            questions.emplace(this, candidate);
            return candidate;
        }
    }
    return nullptr;
}

}  // namespace content
