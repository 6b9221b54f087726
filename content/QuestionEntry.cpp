/*
 * Resolves what a question row only names: its type words become enums, and its chapter, options
 * and answers are found by scanning DatabaseManager's tables for an equal ID. Results are cached
 * in mutable members, so these const getters write to the record, and concurrent calls on one
 * record need a lock. The answer lists test the cached answerType without resolving it, so
 * GetAnswerType has to run before them.
 */
#include "content/QuestionEntry.h"

#include "content/AnswerMCEntry.h"
#include "content/AnswerOpenEntry.h"
#include "content/AnswerRefusedEntry.h"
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

// Once made, the Links block keeps its heap address, so a getter may hold a reference into it
// across a nested Found() call, as GetCorrectMCAnswer does around GetMCAnswers.
QuestionEntry::Links& QuestionEntry::Found() const {
    if (!links) links = std::make_unique<Links>();
    return *links;
}

ChapterEntry* QuestionEntry::GetChapter() const {
    // A reference to the cache slot, so the assignment in the loop fills the cache. Without a
    // match it stays null and the next call scans again.
    ChapterEntry*& chapter = Found().chapter;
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
    Links& links = Found();
    SharedList<AnswerMCEntry>& mcAnswers = links.mcAnswers;
    // Also taken while answerType is still None. mcAnswers is left unset here, so a call after
    // GetAnswerType still does the real scan.
    if (answerType != AnswerType::MultipleChoice) {
        // A new list every time; the record holds the latest, so that a loop
        // over *GetMCAnswers() never outlives the list it walks.
        links.unmatchedMCAnswers = std::make_shared<std::vector<AnswerMCEntry*>>();
        return links.unmatchedMCAnswers;
    }
    // Tests the handle, not the contents: an empty list counts as found, so the first resolved
    // call settles the result, even with DatabaseManager null.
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
    AnswerMCEntry*& correctMCAnswer = Found().correctMCAnswer;
    if (correctMCAnswer != nullptr) return correctMCAnswer;
    // Keep the list alive for the loop: a range over *GetMCAnswers() would
    // outlive the temporary handle that owns an uncached list.
    const SharedList<AnswerMCEntry> options = GetMCAnswers();
    // Table order decides when several options are marked correct. With none marked, nothing is
    // cached and the next call walks the list again.
    for (AnswerMCEntry* option : *options) {
        if (option->IsCorrect) {
            correctMCAnswer = option;
            break;
        }
    }
    return correctMCAnswer;
}

SharedList<AnswerOpenEntry> QuestionEntry::GetOpenAnswers() const {
    Links& links = Found();
    SharedList<AnswerOpenEntry>& openAnswers = links.openAnswers;
    if (answerType != AnswerType::Open) {
        links.unmatchedOpenAnswers = std::make_shared<std::vector<AnswerOpenEntry*>>();
        return links.unmatchedOpenAnswers;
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

SharedList<AnswerRefusedEntry> QuestionEntry::GetRefusedAnswers() const {
    Links& links = Found();
    SharedList<AnswerRefusedEntry>& refused = links.refusedAnswers;
    // Open here too, so one resolved question fills both this list and that of GetOpenAnswers,
    // each in its own slot.
    if (answerType != AnswerType::Open) {
        links.unmatchedRefusedAnswers = std::make_shared<std::vector<AnswerRefusedEntry*>>();
        return links.unmatchedRefusedAnswers;
    }
    if (refused) return refused;
    auto found = std::make_shared<std::vector<AnswerRefusedEntry*>>();
    if (DatabaseManager != nullptr) {
        for (AnswerRefusedEntry* form : DatabaseManager->AnswerRefusedEntries())
            if (form->QuestionID == QuestionID) found->push_back(form);
    }
    refused = std::move(found);
    return refused;
}

}  // namespace content
