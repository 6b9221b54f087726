#pragma once

#include <cstdint>

namespace content {

// How a question is answered. None is both "not resolved yet" and "the table
// word maps to nothing".
enum class AnswerType : std::int32_t { None = -1, MultipleChoice = 0, Open = 1 };

}  // namespace content
