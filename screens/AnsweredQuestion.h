#pragma once

#include <string>

#include "content/QuestionEntry.h"

namespace screens {

// One question of a finished quiz as the pupil answered it: the record
// (owned by the content database), the chosen option or typed text, and
// whether it counted as right.
struct AnsweredQuestion {
    int number = 0;  // its place in the quiz, from 1
    const content::QuestionEntry* question = nullptr;
    std::string answer;
    bool correct = false;
};

}  // namespace screens
