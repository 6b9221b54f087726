#pragma once

#include <climits>
#include <optional>
#include <string_view>
#include <vector>

#include "content/AppName.h"
#include "host/core/Color.h"

namespace quiz {

// A value per band of correct answers: the first band whose `upTo` is at
// least the count; the last band also takes every count above it.
template <typename T>
struct Band {
    int upTo;
    T value;
};

template <typename T>
std::optional<T> BandValue(const std::vector<Band<T>>& bands, int correct) {
    for (const Band<T>& band : bands)
        if (correct <= band.upTo) return band.value;
    if (bands.empty()) return std::nullopt;
    return bands.back().value;
}

enum class ResultColour { Red, Orange, Green };

// How one quiz length (the chapter quiz or the practice test) is graded.
struct LengthGrading {
    std::vector<float> scores;                  // by count of correct answers
    std::vector<Band<std::string_view>> words;  // none: the edition shows no grade word
    std::vector<Band<int>> sentences;           // index into the shared explanations
    std::vector<Band<ResultColour>> colours;
};

// How an edition writes and places its scores.
struct ScoreLayout {
    bool showsGrades = false;  // "7,3" rather than "67%"
    float listFontSize = 0;    // in the result lists; 0 keeps the list's own size
    float resultScoreY = 0;    // above the middle of the result screen's disc
};

// Grades sit high on the disc, over the grade word; percentages are smaller
// in the lists and sit in the disc's middle. Without an edition scores read
// as percentages.
inline constexpr ScoreLayout GRADE_LAYOUT = {true, 0, 22};
inline constexpr ScoreLayout PERCENT_LAYOUT = {false, 15, 0};

// An edition's grading: everything shown about a result comes from here.
struct GradingScheme {
    LengthGrading chapter;   // a quiz of the profile's questionsPerChapter
    LengthGrading practice;  // a theme's practice test
    ScoreLayout layout;
};

struct Edition {
    content::AppName appName;
    GradingScheme grading;
};

// The grading of every edition; null for one without an entry.
const GradingScheme* GradingOf(content::AppName appName);

// The scheme of the current edition; null while there are no settings.
const GradingScheme* CurrentGrading();

// The sentences addressed to the pupil, each after the name.
std::string_view Explanation(int index);

// What a result of `total` questions with `correct` right reads as under
// `scheme`, with the chapter length of the moment of reading. The chapter
// length wins when both lengths are equal.
struct Grade {
    std::optional<float> score;  // none: no table holds the count
    std::string_view word;
    std::optional<int> sentence;
    std::optional<ResultColour> colour;  // none: grey
};
Grade GradeResult(const GradingScheme* scheme, int questionsPerChapter, int total, int correct);

}  // namespace quiz
