#pragma once

#include <memory>
#include <string>

#include "content/QuestionEntry.h"

namespace screens {

class QuestionController;
class QuestionPanel;

// The answer logic of one question on the question screen: Start binds the
// answer area, Finish unbinds it. The controller makes one per question and
// holds it; timed continuations hold it too until they end. A finished
// handler never submits.
class QuestionHandler : public std::enable_shared_from_this<QuestionHandler> {
public:
    QuestionHandler(QuestionController& controller, const content::QuestionEntry& question);
    virtual ~QuestionHandler() = default;
    QuestionHandler(const QuestionHandler&) = delete;
    QuestionHandler& operator=(const QuestionHandler&) = delete;

    // Binds the answer area (already shown by the panel) and shows the
    // question.
    virtual void Start() = 0;
    // Removes every callback this handler added; runs once per ending of
    // its question (the controller calls it). A handler once finished stays so.
    virtual void Finish() = 0;
    bool IsFinished() const { return finished; }
    // The Enter key went down while no field had the focus; a judged
    // answer that waits for its continue click takes it as that click.
    virtual void HandleEnter() {}
    // The pupil chose to stay after being asked whether to leave (however
    // the question came: back key, Escape, a footer button): the question
    // takes up where it was.
    virtual void Resume() {}
    // Digit key `number` (1 to 9) went down while no field had the focus:
    // a multiple-choice question takes it as its option of that number.
    virtual void HandleDigit(int /*number*/) {}
    // What the speaker button reads: the question, and a multiple-choice
    // question's options with their numbers.
    virtual std::string ReadAloudText() const { return question.Question.value_or(""); }
    // What the pupil answered: the chosen option or the typed text; empty
    // before an answer.
    const std::string& GivenAnswer() const { return givenAnswer; }

    // Ends the question with (true, correct), unless this handler has
    // finished or another handler has taken the question screen.
    void SubmitAnswer(bool correct);

protected:
    void MarkFinished() { finished = true; }

    // The controller's panel; nullptr when it has none (already checked by
    // the controller before a handler starts).
    QuestionPanel* Panel() const;

    QuestionController& controller;
    const content::QuestionEntry& question;
    std::string givenAnswer;

private:
    bool finished = false;
};

}  // namespace screens
