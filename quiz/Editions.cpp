/*
 * Holds the grading tables per edition and turns a count of correct answers into a score, word,
 * sentence and colour. GradingOf finds an edition's scheme, CurrentGrading does so for the edition
 * in use, and GradeResult picks the chapter or practice tables by the quiz length. Sentences are
 * graded as indexes, which Explanation turns into text. The tables are constant and static, so
 * returned pointers and views stay valid while the program runs.
 */
#include "quiz/Editions.h"

#include <array>
#include <cstddef>

#include "quiz/CurrentEdition.h"
#include "quiz/Quiz.h"

namespace quiz {

namespace {

using enum ResultColour;

// The sentence bands refer to these by position, so inserting or reordering changes what both
// schemes say. Each starts with a comma and a space to follow the pupil's name; QuizResult drops
// those two characters when the name is blank.
constexpr std::array<std::string_view, 6> SENTENCES = {
    ", een slechte score. Je kent de lesstof nog echt te weinig. Opnieuw aan de slag dus.",
    ", neem de lesstof en de belangrijkste opdrachten nog een keer goed door, dan heb je straks "
    "meer kans op een voldoende.",
    ", neem de lesstof en de belangrijkste opdrachten nog een keer goed door, dan heb je straks "
    "meer kans op een goed resultaat.",
    ", niet slecht, je hebt de stof al redelijk onder de knie! Kijk nog eens naar de onderdelen "
    "die je lastig vindt.",
    ", goed gedaan! Als je de antwoorden niet hebt gegokt maar echt wist, beheers je de lesstof "
    "waarschijnlijk goed.",
    ", uitstekend gedaan! Als je de antwoorden niet hebt gegokt maar echt wist, beheers je de "
    "lesstof waarschijnlijk goed.",
};

// Grades from 1.0 to 10.0 with a word under them.
const GradingScheme NORDA_GRADING = {
    .chapter = {.scores = {1.0f, 1.0f, 1.0f, 2.4f, 4.3f, 6.2f, 8.1f, 10.0f},
                .words = {{3, "Slecht"},
                          {4, "Onvoldoende"},
                          {5, "Matig"},
                          {6, "Voldoende"},
                          {INT_MAX, "Goed"}},
                .sentences = {{4, 0}, {5, 1}, {6, 4}, {INT_MAX, 5}},
                .colours = {{4, Red}, {5, Orange}, {INT_MAX, Green}}},
    .practice = {.scores = {1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.1f, 2.0f, 2.9f, 3.8f, 4.7f, 5.6f, 6.4f,
                            7.3f, 8.2f, 9.1f, 10.0f},
                 .words = {{7, "Slecht"},
                           {9, "Onvoldoende"},
                           {11, "Matig"},
                           {13, "Voldoende"},
                           {INT_MAX, "Goed"}},
                 .sentences = {{9, 0}, {11, 1}, {13, 4}, {INT_MAX, 5}},
                 .colours = {{9, Red}, {11, Orange}, {INT_MAX, Green}}},
    .layout = GRADE_LAYOUT,
};

// Percentages, a smaller score in the lists, in the middle of the disc.
const GradingScheme TALMA_GRADING = {
    .chapter = {.scores = {0, 20, 40, 60, 80, 100},
                .words = {},
                .sentences = {{2, 0}, {3, 1}, {4, 3}, {INT_MAX, 5}},
                .colours = {{2, Red}, {3, Orange}, {INT_MAX, Green}}},
    .practice = {.scores = {0, 7, 13, 20, 27, 33, 40, 47, 53, 60, 67, 73, 80, 87, 93, 100},
                 .words = {},
                 .sentences = {{8, 0}, {10, 2}, {11, 3}, {13, 4}, {INT_MAX, 5}},
                 .colours = {{9, Red}, {11, Orange}, {INT_MAX, Green}}},
    .layout = PERCENT_LAYOUT,
};

// Copies the schemes, so it must stay below them: these objects are initialised in their order of
// definition within the source file.
const Edition EDITIONS[] = {
    {content::AppName::NORDA, NORDA_GRADING},
    {content::AppName::TALMA_ONE, TALMA_GRADING},
    {content::AppName::TALMA_TWO, TALMA_GRADING},
};

std::optional<float> TableEntry(const std::vector<float>& table, int index) {
    // The sign is tested first, since a negative index cast to size_t would turn into a huge one.
    if (index < 0 || std::size_t(index) >= table.size()) return std::nullopt;
    return table[std::size_t(index)];
}

}  // namespace

const GradingScheme* GradingOf(content::AppName appName) {
    for (const Edition& edition : EDITIONS)
        if (edition.appName == appName) return &edition.grading;
    return nullptr;
}

const GradingScheme* CurrentGrading() {
    const CurrentEdition edition = CurrentEdition::Read();
    return edition.appName ? GradingOf(*edition.appName) : nullptr;
}

std::string_view Explanation(int index) {
    if (index < 0 || std::size_t(index) >= SENTENCES.size()) return {};
    return SENTENCES[std::size_t(index)];
}

Grade GradeResult(const GradingScheme* scheme, int questionsPerChapter, int total, int correct) {
    Grade grade;
    if (scheme == nullptr) return grade;
    const bool chapterLength = total == questionsPerChapter;
    const bool practiceLength = total == Quiz::THEME_QUESTIONS_AMOUNT;
    // The first table that holds the count; a count outside one tries the next.
    if (chapterLength) grade.score = TableEntry(scheme->chapter.scores, correct);
    // This also serves equal lengths: with both at 15, 12 correct under NORDA_GRADING lies outside
    // the 8 chapter scores and takes 7.3 from the practice table, while the bands below still come
    // from the chapter.
    if (!grade.score && practiceLength) grade.score = TableEntry(scheme->practice.scores, correct);

    const LengthGrading* length = chapterLength    ? &scheme->chapter
                                  : practiceLength ? &scheme->practice
                                                   : nullptr;
    if (length == nullptr) return grade;
    // For 5 correct in a NORDA_GRADING chapter quiz the score is 6.2, the word "Matig", the
    // sentence index 1 and the colour orange. TALMA_GRADING has no word bands, so its word stays
    // empty.
    grade.word = BandValue(length->words, correct).value_or(std::string_view{});
    grade.sentence = BandValue(length->sentences, correct);
    grade.colour = BandValue(length->colours, correct);
    return grade;
}

}  // namespace quiz
