#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "quiz/Day.h"

namespace quiz {

// The gaps in days between practice rounds of a mistake: Leitner boxes 1 to
// 4. A wrong answer puts a question in box 0 (due at once); each right answer
// in practice moves it one box on; a right answer in the last box takes it
// out of practice.
inline constexpr int PRACTICE_GAPS[] = {1, 3, 7, 16};
inline constexpr int LAST_BOX = int(std::size(PRACTICE_GAPS));

// The box after an answer given in `box` (none: not in practice).
std::optional<int> NextBox(std::optional<int> box, bool right, bool practice);

// One judged answer. `device` and `sequence` name it, so that two devices'
// histories merge by union without counting an answer twice.
struct Attempt {
    Day day;
    bool right = false;
    bool practice = false;   // given in "Oefen je fouten"
    std::optional<int> box;  // the question's box after this answer
    std::string device;
    int sequence = 1;  // per device and day, from 1

    bool SameAnswer(const Attempt& other) const {
        return day == other.day && device == other.device && sequence == other.sequence;
    }
};

// What a question's history says now.
struct QuestionState {
    bool answered = false;
    bool mastered = false;   // its last two answers were right
    std::optional<Day> due;  // in practice: the day it is due from
};

// Every question's answers, newest last, in the preference store under keys
// of their own ("history_question_<id>"; the results' keys stay untouched).
// Bounded: the last ATTEMPTS_PER_QUESTION answers of a question, and at most
// MAX_ATTEMPTS in all (the oldest days go first).
class History {
public:
    static constexpr std::size_t ATTEMPTS_PER_QUESTION = 8;
    static constexpr std::size_t MAX_ATTEMPTS = 20000;
    static constexpr std::string_view KEY_PREFIX = "history_question_";
    static constexpr std::string_view DEVICE_KEY = "history_device";

    static std::string Key(int questionID);

    // The stored answers of a question, oldest first. A stored text that is
    // no history is replaced by an empty one, with a warning naming the key.
    static std::vector<Attempt> Attempts(int questionID);
    // Stores one more answer of the question, given on `day`, and returns it.
    static Attempt Record(int questionID, bool right, bool practice, Day day);

    static QuestionState StateOf(int questionID);
    static QuestionState StateOf(const std::vector<Attempt>& attempts);

    // The stored text of a history and back; Parse gives none for a damaged text.
    static std::string Serialize(const std::vector<Attempt>& attempts);
    static std::optional<std::vector<Attempt>> Parse(std::string_view text);
    // Both histories' answers, each once, in order of day, cut to the bound.
    static std::vector<Attempt> Union(const std::vector<Attempt>& a, const std::vector<Attempt>& b);

    // Drops the oldest answers of every question once there are more than
    // `maxAttempts` in all, down to nine tenths of it.
    static void KeepWithinTotal(std::size_t maxAttempts = MAX_ATTEMPTS);

private:
    static std::string Device();
};

}  // namespace quiz
