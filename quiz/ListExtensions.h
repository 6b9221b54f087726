#pragma once

#include <cstddef>
#include <utility>

#include "host/core/Random.h"

namespace quiz {

struct ListExtensions {
    // Permutes the list in place (Fisher-Yates from the back), drawing each
    // position from the shared generator. A list of 0 or 1 elements draws
    // nothing. Works on any list with size() and indexed read and write.
    template <typename List>
    static void Shuffle(List& list) {
        int n = int(list.size());
        while (n > 1) {
            const int k = host::Random::Range(0, n);
            auto value = std::move(list[std::size_t(k)]);
            --n;
            list[std::size_t(k)] = std::move(list[std::size_t(n)]);
            list[std::size_t(n)] = std::move(value);
        }
    }
};

}  // namespace quiz
