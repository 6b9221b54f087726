// Stored result texts as the quiz reads them back from the preference store:
// any text must read as a result or as none, never crash.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "quiz/QuizResult.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string problem;
    if (auto result = quiz::QuizResult::Deserialize(text, &problem)) {
        // Whatever reads back must store the same way again.
        const std::string stored = result->Serialize();
        const auto again = quiz::QuizResult::Deserialize(stored);
        if (!again || again->Serialize() != stored) __builtin_trap();
    }
    return 0;
}
