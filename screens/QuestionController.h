#pragma once

#include "content/QuestionEntry.h"
#include "host/core/Event.h"
#include "quiz/QuestionResult.h"
#include "ui/CanvasScript.h"

namespace screens {

// Runs one question at a time on the question screen and reports its
// outcome. This is the part the quiz flow relies on; the question screen
// itself, the answer handlers and the navigation guard complete it.
class QuestionController : public ui::CanvasScript {
    HOST_COMPONENT(QuestionController)

public:
    QuestionController() = default;

    // Raised once per question, when it ends answered or abandoned.
    host::Event<quiz::QuestionResult> OnQuestionFinished;

    // Shows `question`, number `index` (from 0) of `total`. False when it
    // cannot be shown (no answer handler for it); the pupil is then left
    // where they were and OnQuestionFinished will not be raised for it.
    virtual bool OpenQuestion(const content::QuestionEntry& question, int index, int total);
};

}  // namespace screens
