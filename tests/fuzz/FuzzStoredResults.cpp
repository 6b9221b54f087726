// Stored result texts as the quiz reads them back from the preference store:
// any text must read as a result or as none, never crash.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "storage/JSONSerializable.h"

namespace {

// The stored result record's shape and reader (JSONSerializable with two
// whole-number members). Spelled out here because clang 14 cannot deduce
// JsonMember's arguments as quiz/QuizResult.h writes them.
class StoredResult : public storage::JSONSerializable<StoredResult> {
public:
    int totalQuestions = 0;
    int correctAnswers = 0;
    static constexpr auto JSON_MEMBERS = std::tuple{
        storage::JsonMember<StoredResult, int>{"totalQuestions", &StoredResult::totalQuestions},
        storage::JsonMember<StoredResult, int>{"correctAnswers", &StoredResult::correctAnswers}};
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string problem;
    if (auto result = StoredResult::Deserialize(text, &problem)) {
        // Whatever reads back must store the same way again.
        const std::string stored = result->Serialize();
        const auto again = StoredResult::Deserialize(stored);
        if (!again || again->Serialize() != stored) __builtin_trap();
    }
    return 0;
}
