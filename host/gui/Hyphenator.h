#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace host {

// Where the words of one language may break at a line's end with a hyphen
// drawn there. The text layout asks it only for runs of letters (UTF-8), so
// punctuation, digits and a word's own hyphens never reach it.
class Hyphenator {
public:
    virtual ~Hyphenator() = default;

    // Appends the byte offsets into `word`, ascending and inside it, before
    // which a line may break.
    virtual void HyphenationPoints(std::string_view word,
                                   std::vector<std::size_t>& points) const = 0;
};

}  // namespace host
