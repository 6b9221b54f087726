#pragma once

#include <string>

namespace storage {

class Utils {
public:
    // `size` random letters A to Z, each equally likely, or a to z when
    // `lowerCase`; empty for a size of 0 or less. Uses a generator of its
    // own, seeded afresh, not the scene's shared one.
    static std::string GenerateRandomString(int size, bool lowerCase);
};

}  // namespace storage
