#include "storage/Utils.h"

#include <cmath>
#include <random>

namespace storage {

std::string Utils::GenerateRandomString(int size, bool lowerCase) {
    if (size <= 0) return {};
    std::mt19937_64 engine{std::random_device{}()};
    std::string text;
    text.reserve(static_cast<std::size_t>(size));
    for (int i = 0; i < size; ++i) {
        // 53 random bits give a double in [0, 1) that never rounds up to 1,
        // which would make a '[' (a known flaw of generate_canonical).
        const double r = static_cast<double>(engine() >> 11) * 0x1.0p-53;
        const char letter = static_cast<char>(std::floor(26 * r + 65));
        text.push_back(lowerCase ? static_cast<char>(letter - 'A' + 'a') : letter);
    }
    return text;
}

}  // namespace storage
