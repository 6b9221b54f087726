#pragma once

// The one place that knows the answer types the question screen can show: a
// new answer type is an entry here, its handler, its area's fields on
// QuestionPanel and its builder in app/QuestionScreen.

#include <memory>
#include <span>

#include "content/AnswerType.h"
#include "content/QuestionEntry.h"
#include "host/core/Ref.h"
#include "host/scene/Object.h"
#include "screens/QuestionHandler.h"

namespace screens {

class QuestionController;
class QuestionPanel;

struct AnswerArea {
    content::AnswerType type;
    // The panel's field holding the area; shown for this type only.
    host::Ref<host::Object> QuestionPanel::*area;
    std::shared_ptr<QuestionHandler> (*makeHandler)(QuestionController& controller,
                                                    const content::QuestionEntry& question);
    // Whether the panel has every field the handler uses (the area itself
    // included); optional ones are not asked for.
    bool (*complete)(const QuestionPanel& panel);
};

// Every answer type with a handler, each once.
std::span<const AnswerArea> AnswerAreas();
// The entry of `type`; nullptr when it has none (None among them).
const AnswerArea* FindAnswerArea(content::AnswerType type);

}  // namespace screens
