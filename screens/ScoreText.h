#pragma once

#include <string>

#include "quiz/Editions.h"

namespace screens {

// How every score on the result screens reads. The value is first taken to
// 7 significant digits, then rounded with halves away from zero:
// - as a grade: one decimal with a decimal comma, "7,3", "10,0";
// - otherwise a whole percentage, "67%".
std::string FormatScore(float score, bool asGrade);

// FormatScore as the current edition writes it.
std::string ScoreText(float score);

// How the current edition writes and places scores.
quiz::ScoreLayout CurrentScoreLayout();

}  // namespace screens
