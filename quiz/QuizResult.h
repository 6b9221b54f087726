#pragma once

#include <string>
#include <tuple>

#include "host/core/Color.h"
#include "storage/JSONSerializable.h"

namespace quiz {

// The outcome of one finished quiz, stored as {"totalQuestions":7,"correctAnswers":5}.
// Everything shown about it is derived from the two counts by the tables of
// the current edition, read at every call (a result is graded with the
// edition and chapter length of the moment of reading).
class QuizResult : public storage::JSONSerializable<QuizResult> {
public:
    int totalQuestions = 0;
    int correctAnswers = 0;

    static constexpr auto JSON_MEMBERS =
        std::tuple{storage::JsonMember{"totalQuestions", &QuizResult::totalQuestions},
                   storage::JsonMember{"correctAnswers", &QuizResult::correctAnswers}};

    QuizResult() = default;
    QuizResult(int totalQuestions, int correctAnswers)
        : totalQuestions(totalQuestions), correctAnswers(correctAnswers) {}

    // The edition's score (a grade from 1.0 to 10.0 in NORDA, a percentage
    // in TALMA_ONE and TALMA_TWO) for a chapter-length or practice-test result. Any other result
    // logs an error at every read and scores 0, or 1 when all answers were right.
    float Score() const;

    // The edition's grade word ("Slecht" ... "Goed" in NORDA); empty in
    // editions without one and for other lengths.
    std::string GetWord() const;

    // The stored player name directly followed by a sentence addressed to
    // the pupil ("Anna, goed gedaan! ..."; without a name "Goed gedaan! ..."); empty for
    // other lengths.
    std::string GetExplanation() const;

    // Red, orange or green by the edition's thresholds; grey for other lengths.
    host::Color GetColor() const;
};

}  // namespace quiz
