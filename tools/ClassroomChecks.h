#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace tools {

// Where a cell of a table is, for a finding.
struct ClassroomPlace {
    std::string file;  // relative to the resources root
    std::size_t line = 0;
    std::size_t column = 0;
};

struct ClassroomText {
    std::string text;
    ClassroomPlace at;
};

// A question as the classroom rules see it: its chapter and theme, its accepted answers or its
// options, each in table order.
struct ClassroomQuestion {
    int id = 0;
    int chapter = 0;
    int theme = 0;
    bool open = false;
    std::vector<ClassroomText> accepted;  // open questions
    std::vector<ClassroomText> options;   // multiple-choice questions
    std::vector<ClassroomText> refused;   // forms judged wrong although near an accepted one
    int rightOption = -1;                 // index in options; -1 without exactly one
};

struct ClassroomContent {
    std::vector<ClassroomQuestion> questions;
    std::map<int, ClassroomText> chapterNames;  // by chapter ID
    std::map<int, ClassroomText> themeNames;    // by theme ID
};

struct ClassroomFinding {
    ClassroomPlace at;
    std::string message;
};

// The real words of a question's language within `maxEdits` of a folded answer, for the theme
// with this ID; empty when the language has no word list.
using NearWords =
    std::function<std::vector<std::string>(int theme, std::u16string_view folded, int maxEdits)>;

// The keys that make folded words of the theme's language forms of one word (its plural, a
// diminutive, the word without diacritics): a real word whose keys meet those of an accepted
// answer is that answer, and a pupil who gives it means it.
using FormKeysOf =
    std::function<std::vector<std::u16string>(int theme, std::u16string_view folded)>;

// What a teacher would mark that the app's judging gets wrong, as warnings: each rule on its
// own, so that a rule can be run, tested and shipped alone. Typed answers are judged within
// `tolerance` edits, with case as typed.
namespace classroom {

// An accepted answer whose lower-case form is more than one edit from every accepted answer:
// a pupil whose keyboard types no capitals has one typing error left, or none.
std::vector<ClassroomFinding> LowerCaseForms(const ClassroomContent& content, int tolerance);

// An accepted answer within `tolerance` edits (case folded) of another question's accepted
// answer or option anywhere in the edition, unless that term is accepted (or refused) here too:
// a pupil who gives the other term is judged right. Other questions' accepted answers in the same
// theme are left to the similar-answers check.
std::vector<ClassroomFinding> NearOtherTerms(const ClassroomContent& content, int tolerance);

// An accepted answer longer than `shortLength` within `tolerance` edits of a real word of its
// language that the question neither accepts nor refuses and that is no form of one of its
// accepted answers (shorter answers have their own check).
std::vector<ClassroomFinding> NearRealWords(const ClassroomContent& content, int tolerance,
                                            std::size_t shortLength, const NearWords& words,
                                            const FormKeysOf& formKeys);

// A chapter or theme name that holds an open answer of one of its questions (within the
// tolerance): the header above the question gives the answer away.
std::vector<ClassroomFinding> NamesHoldingAnswers(const ClassroomContent& content, int tolerance);

// The right option shown after a multiple-choice question ("Goed antwoord") that is judged right
// at an open question of the same chapter. Open questions' answers near each other are left to
// the similar-answers check.
std::vector<ClassroomFinding> ShownAnswersGivingAway(const ClassroomContent& content,
                                                     int tolerance);

// A chapter whose right options stand in one position, or are the longest option, far more
// often than chance.
std::vector<ClassroomFinding> OptionTells(const ClassroomContent& content);

}  // namespace classroom

}  // namespace tools
