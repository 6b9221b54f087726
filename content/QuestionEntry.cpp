#include "content/QuestionEntry.h"

#include "content/AnswerMCEntry.h"
#include "content/AnswerOpenEntry.h"
#include "content/ChapterEntry.h"
#include "content/DatabaseManager.h"

namespace content {

QuestionType QuestionEntry::GetQuestionType() const {
    if (questionType != QuestionType::None) return questionType;
    if (QuestionTypeString == "afbeelding")
        questionType = QuestionType::Picture;
    else if (QuestionTypeString == "artikel")
        questionType = QuestionType::Article;
    else if (QuestionTypeString == "standaard")
        questionType = QuestionType::Default;
    return questionType;
}

AnswerType QuestionEntry::GetAnswerType() const {
    if (answerType != AnswerType::None) return answerType;
    if (AnswerTypeString == "meerkeuze")
        answerType = AnswerType::MultipleChoice;
    else if (AnswerTypeString == "open")
        answerType = AnswerType::Open;
    return answerType;
}

ChapterEntry* QuestionEntry::GetChapter() const {
    if (chapter != nullptr || DatabaseManager == nullptr) return chapter;
    for (ChapterEntry* candidate : DatabaseManager->ChapterEntries()) {
        if (candidate->ChapterID == ChapterID) {
            chapter = candidate;
            break;
        }
    }
    return chapter;
}

SharedList<AnswerMCEntry> QuestionEntry::GetMCAnswers() const {
    if (answerType != AnswerType::MultipleChoice) {
        // A new list every time; the record holds the latest, so that a loop
        // over *GetMCAnswers() never outlives the list it walks.
        unmatchedMCAnswers = std::make_shared<std::vector<AnswerMCEntry*>>();
        return unmatchedMCAnswers;
    }
    if (mcAnswers) return mcAnswers;
    auto found = std::make_shared<std::vector<AnswerMCEntry*>>();
    if (DatabaseManager != nullptr) {
        for (AnswerMCEntry* option : DatabaseManager->AnswerEntries())
            if (option->QuestionID == QuestionID) found->push_back(option);
    }
    mcAnswers = std::move(found);
    return mcAnswers;
}

AnswerMCEntry* QuestionEntry::GetCorrectMCAnswer() const {
    if (correctMCAnswer != nullptr) return correctMCAnswer;
    // Keep the list alive for the loop: a range over *GetMCAnswers() would
    // outlive the temporary handle that owns an uncached list.
    const SharedList<AnswerMCEntry> options = GetMCAnswers();
    for (AnswerMCEntry* option : *options) {
        if (option->IsCorrect) {
            correctMCAnswer = option;
            break;
        }
    }
    return correctMCAnswer;
}

SharedList<AnswerOpenEntry> QuestionEntry::GetOpenAnswers() const {
    if (answerType != AnswerType::Open) {
        unmatchedOpenAnswers = std::make_shared<std::vector<AnswerOpenEntry*>>();
        return unmatchedOpenAnswers;
    }
    if (openAnswers) return openAnswers;
    auto found = std::make_shared<std::vector<AnswerOpenEntry*>>();
    if (DatabaseManager != nullptr) {
        for (AnswerOpenEntry* answer : DatabaseManager->AnswerOpenEntries())
            if (answer->QuestionID == QuestionID) found->push_back(answer);
    }
    openAnswers = std::move(found);
    return openAnswers;
}

}  // namespace content
