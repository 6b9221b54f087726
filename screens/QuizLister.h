#pragma once

#include <memory>

#include "quiz/Quiz.h"
#include "ui/GenericLister.h"

namespace screens {

// The list of quizzes. Tiles share ownership of their quiz, so a quiz lives
// as long as a tile shows it or a quiz runs it.
class QuizLister : public ui::GenericLister<std::shared_ptr<quiz::Quiz>> {
    HOST_COMPONENT(QuizLister)

public:
    QuizLister() = default;
};

}  // namespace screens
