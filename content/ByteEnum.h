#pragma once

#include <cstdint>
#include <type_traits>

namespace content {

// An enumeration kept in one byte where a record holds it, for enumerations
// whose values fit a signed byte: records are many, and their 32-bit
// enumerations would each take four.
template <typename E>
requires std::is_enum_v<E>
class ByteEnum {
public:
    constexpr ByteEnum(E value) : value(std::int8_t(value)) {}
    constexpr ByteEnum& operator=(E next) {
        value = std::int8_t(next);
        return *this;
    }
    constexpr operator E() const { return E(value); }

private:
    std::int8_t value;
};

}  // namespace content
