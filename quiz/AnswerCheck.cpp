/*
 * Judges an answer against a question's content entries. An open answer passes two gates in
 * CheckAnswerIsCorrect: its edit distance to some accepted answer must stay within the tolerance,
 * and then RefusedForm can still turn the pass into a fail. NearestAcceptedAnswer measures the
 * same distances separately and looks at neither the tolerance nor the refused forms. The
 * functions keep no state between calls.
 */
#include "quiz/AnswerCheck.h"

#include <algorithm>
#include <climits>
#include <string>

#include "content/AnswerMCEntry.h"
#include "content/AnswerOpenEntry.h"
#include "content/AnswerRefusedEntry.h"
#include "host/core/Log.h"
#include "host/core/Utf16.h"
#include "quiz/Utils.h"

namespace quiz {

namespace {

// The result is a view into the caller's text. In RefusedForm the temporary from ToUtf16 lives
// until the full expression ends, long enough for FoldCase to read it.
std::u16string_view Trimmed(std::u16string_view text) {
    // A no-break space is one unit in UTF-16 but two bytes in UTF-8, so this test per character
    // needs the converted text.
    const auto space = [](char16_t c) { return c == u' ' || c == u'\t' || c == u'\u00a0'; };
    while (!text.empty() && space(text.front())) text.remove_prefix(1);
    while (!text.empty() && space(text.back())) text.remove_suffix(1);
    return text;
}

}  // namespace

std::optional<std::string> RefusedForm(const content::QuestionEntry& question,
                                       std::string_view answer) {
    const content::SharedList<content::AnswerRefusedEntry> forms = question.GetRefusedAnswers();
    if (forms->empty()) return std::nullopt;
    const std::u16string typed = Utils::FoldCase(Trimmed(host::ToUtf16(answer)));
    for (const content::AnswerRefusedEntry* form : *forms) {
        const std::string text = form->Answer.value_or("");
        if (Utils::FoldCase(Trimmed(host::ToUtf16(text))) == typed) return text;
    }
    return std::nullopt;
}

bool CheckAnswerIsCorrect(const content::QuestionEntry& question, std::string_view answer) {
    host::Log::Info("CheckAnswerIsCorrect " + std::string(answer));
    switch (question.GetAnswerType()) {
        case content::AnswerType::MultipleChoice: {
            const content::AnswerMCEntry* correct = question.GetCorrectMCAnswer();
            if (correct == nullptr) {
                // Content fault: with no correct option there is nothing to be right about.
                host::Log::Warning("Question " + std::to_string(question.QuestionID) +
                                   " has no correct option; the answer counts as wrong.");
                return false;
            }
            return answer == correct->Answer.value_or("");
        }
        case content::AnswerType::Open: {
            host::Log::Info("Open answer!");
            // Stays at INT_MAX when there are no accepted answers, so the tolerance test then
            // fails.
            int minimum = INT_MAX;
            for (const content::AnswerOpenEntry* accepted : *question.GetOpenAnswers()) {
                const std::string text = accepted->Answer.value_or("");
                minimum = std::min(minimum, Utils::ComputeLevenshteinDistance(answer, text));
                host::Log::Info(text + "min fault: " + std::to_string(minimum));
            }
            // A distance equal to the tolerance still passes. Refused forms win even at distance
            // 0: a text listed both as accepted and as refused is judged wrong.
            if (minimum > content::QuestionEntry::FAULT_TOLERANCE) return false;
            // A real word near an accepted answer is no typing error of it.
            if (const auto refused = RefusedForm(question, answer)) {
                host::Log::Info("refused form: " + *refused);
                return false;
            }
            return true;
        }
        case content::AnswerType::None:
            break;
    }
    return true;
}

std::optional<std::string> NearestAcceptedAnswer(const content::QuestionEntry& question,
                                                 std::string_view answer) {
    if (question.GetAnswerType() != content::AnswerType::Open) return std::nullopt;
    std::optional<std::string> nearest;
    int minimum = INT_MAX;
    for (const content::AnswerOpenEntry* accepted : *question.GetOpenAnswers()) {
        std::string text = accepted->Answer.value_or("");
        const int distance = Utils::ComputeLevenshteinDistance(answer, text);
        // Strictly less keeps the first of equals: distances 2, 1, 1 give the second answer.
        if (distance < minimum) {
            minimum = distance;
            nearest = std::move(text);
        }
    }
    return nearest;
}

}  // namespace quiz
