#pragma once

#include "content/AnswerEntry.h"

namespace content {

// One form that a teacher marks wrong at an open question although it lies within the
// tolerated edits of an accepted answer (another word of the language): AnswerID, QuestionID,
// Answer.
class AnswerRefusedEntry : public AnswerEntry {};

}  // namespace content
