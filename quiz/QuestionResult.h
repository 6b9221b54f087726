#pragma once

namespace quiz {

// The outcome of one question. Submitting an answer gives (true, right or
// wrong); abandoning the question gives (false, false).
struct QuestionResult {
    bool answered = false;  // the pupil gave an answer
    bool correct = false;   // and it was right

    constexpr QuestionResult() = default;
    constexpr QuestionResult(bool answered, bool correct) : answered(answered), correct(correct) {}

    bool operator==(const QuestionResult&) const = default;
};

}  // namespace quiz
