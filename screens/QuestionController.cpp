#include "screens/QuestionController.h"

#include <string>

#include "host/core/Log.h"

namespace screens {

bool QuestionController::OpenQuestion(const content::QuestionEntry&, int index, int total) {
    host::Log::Error(ToString() + ": there is no question screen yet to show question " +
                     std::to_string(index + 1) + " of " + std::to_string(total));
    return false;
}

}  // namespace screens
