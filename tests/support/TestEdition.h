#pragma once

#include <climits>
#include <vector>

#include "content/AppName.h"
#include "quiz/Editions.h"

namespace testsupport {

// A fourth edition as one would be added: one table entry beside the
// shipped ones. It lives only in the tests and is graded by the same code,
// with shapes the shipped editions lack: a chapter table shorter than the
// chapter and a word only for chapter quizzes.
inline const quiz::Edition TEST_EDITION = {
    // The number after the shipped editions, so that a real next one never
    // takes its place.
    static_cast<content::AppName>(content::AllAppNames().size()),
    {.chapter = {.scores = {2.0f, 4.0f, 6.0f, 8.0f},
                 .words = {{1, "Zwak"}, {INT_MAX, "Sterk"}},
                 .sentences = {{1, 0}, {INT_MAX, 5}},
                 .colours = {{0, quiz::ResultColour::Red}, {INT_MAX, quiz::ResultColour::Green}}},
     .practice = {.scores = std::vector<float>(16, 50.0f),
                  .words = {},
                  .sentences = {{7, 2}, {INT_MAX, 4}},
                  .colours = {{7, quiz::ResultColour::Orange},
                              {INT_MAX, quiz::ResultColour::Green}}},
     .layout = {true, 18, 10}},
};

}  // namespace testsupport
