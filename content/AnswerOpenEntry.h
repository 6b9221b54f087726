#pragma once

#include "content/AnswerEntry.h"

namespace content {

// One accepted answer of an open question: AnswerID, QuestionID, Answer.
class AnswerOpenEntry : public AnswerEntry {};

}  // namespace content
