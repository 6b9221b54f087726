#pragma once

#include <string>

namespace screens {

// How every score on the result screens reads. The value is first taken to
// 7 significant digits, then rounded with halves away from zero:
// - as a grade (NORDA): one decimal with a decimal comma, "7,3", "10,0";
// - otherwise a whole percentage, "67%".
std::string FormatScore(float score, bool asGrade);

// FormatScore as the current edition writes it (a grade in NORDA only).
std::string ScoreText(float score);

// Whether the current edition writes scores as grades.
bool EditionShowsGrades();

}  // namespace screens
