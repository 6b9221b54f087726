#pragma once

#include <cstdint>

namespace content {

// How a question is presented. None is both "not resolved yet" and "the
// table word maps to nothing".
enum class QuestionType : std::int32_t { None = -1, Picture = 0, Article = 1, Default = 2 };

}  // namespace content
