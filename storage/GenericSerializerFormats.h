#pragma once

#include <concepts>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "host/io/FileSystem.h"

namespace storage {

using Bytes = std::vector<std::uint8_t>;

// The encodings behind GenericSerializer. A type takes part once, through its
// JSON mapping (nlohmann's to_json / from_json, or JSONSerializable's member
// list) and a name, `static constexpr std::string_view SERIAL_TYPE`; the
// binary and XML forms are derived from that JSON value, so there is nothing
// else to keep in step.

// Built-in names for the plain types; records give SERIAL_TYPE.
template <typename T>
struct SerialTypeOf;
template <>
struct SerialTypeOf<Bytes> {
    static constexpr std::string_view NAME = "bytes";
};
template <>
struct SerialTypeOf<std::string> {
    static constexpr std::string_view NAME = "string";
};
template <>
struct SerialTypeOf<bool> {
    static constexpr std::string_view NAME = "bool";
};
template <>
struct SerialTypeOf<std::int32_t> {
    static constexpr std::string_view NAME = "int32";
};
template <>
struct SerialTypeOf<std::int64_t> {
    static constexpr std::string_view NAME = "int64";
};
template <>
struct SerialTypeOf<double> {
    static constexpr std::string_view NAME = "double";
};

template <typename T>
constexpr std::string_view SerialTypeName() {
    if constexpr (requires { T::SERIAL_TYPE; }) {
        return T::SERIAL_TYPE;
    } else {
        return SerialTypeOf<T>::NAME;
    }
}

// Types mapped through JSONSerializable's member list.
template <typename T>
concept MemberListed = requires(const T& value, std::string_view text) {
    { value.Serialize() } -> std::convertible_to<std::string>;
    { T::Deserialize(text) } -> std::same_as<std::optional<T>>;
};

// An object as the binary formatter holds it: its type name and JSON value.
struct SerializedObject {
    std::string type;
    nlohmann::json value;
};

// Encodes objects as CBOR (RFC 8949), a documented data-only format: decoding
// can only ever build JSON values, never run code or pick a type. An object
// is the map {"type": name, "value": value}; byte arrays are CBOR byte
// strings. Decoding reads the first object of the bytes and ignores what
// follows, so files written in append mode read from their start.
class BinaryFormatter {
public:
    Bytes Encode(const SerializedObject& object) const;
    host::IoResult<SerializedObject> Decode(std::span<const std::uint8_t> bytes) const;

    // Nesting deeper than this is refused: the parser recurses per level.
    static constexpr std::size_t MAX_DEPTH = 128;
};

// The first JSON value of a text (what follows it is ignored); a leading
// byte-order mark is dropped, nesting is bounded.
host::IoResult<nlohmann::json> ParseFirstJsonValue(std::string_view text);

// The XML form: a root element named after the type, then one element per
// JSON value, each with its kind in attribute "t" (object, array, string,
// int, uint, float, bool, null, binary). Object members are elements named by
// their key (or <member name="..."> where a key is no XML name); array items
// are <item> elements; binary data is base64.
host::IoResult<std::string> XmlFromJson(std::string_view type, const nlohmann::json& value,
                                        bool withDeclaration);
// The value of the first element of an XML text, which must be named `type`.
host::IoResult<nlohmann::json> JsonFromXml(std::string_view text, std::string_view type);

std::string Base64Encode(std::span<const std::uint8_t> bytes);
std::optional<Bytes> Base64Decode(std::string_view text);

// T to its JSON value and back. Conversion failures of a record's mapping are
// returned as errors, never thrown to the caller.
template <typename T>
host::IoResult<nlohmann::json> ToJsonValue(const T& object) {
    try {
        if constexpr (std::same_as<T, Bytes>) {
            return nlohmann::json::binary(object);
        } else if constexpr (MemberListed<T>) {
            return nlohmann::json::parse(object.Serialize());
        } else {
            return nlohmann::json(object);
        }
    } catch (const nlohmann::json::exception& e) {
        return host::IoStatus::Fail(std::string("Cannot encode: ") + e.what());
    }
}

// A copy of `value` with every floating-point number replaced by 0.5, a
// value that no integer field takes exactly.
nlohmann::json FloatsAsHalves(const nlohmann::json& value);

// Whether what a mapping wrote back (`back`) holds the kinds of values it was
// given: members it does not map may be extra in `given`, kinds must match,
// whole numbers must be equal as numbers (no sign wrapped round, nothing cut
// off by a narrower field). Texts, fractions and flags may differ, so that a
// mapping may normalise what it reads.
bool GivesBack(const nlohmann::json& back, const nlohmann::json& given);

template <typename T>
host::IoResult<T> FromJsonValue(const nlohmann::json& value) {
    const std::string typeName(SerialTypeName<T>());
    try {
        if constexpr (std::same_as<T, Bytes>) {
            if (!value.is_binary()) return host::IoStatus::Fail("Not a byte array");
            return Bytes(value.get_binary().begin(), value.get_binary().end());
        } else if constexpr (MemberListed<T>) {
            if (!value.is_object()) return host::IoStatus::Fail("Not an object of " + typeName);
            auto object = T::Deserialize(value.dump());
            if (!object) return host::IoStatus::Fail("Not an object of " + typeName);
            return std::move(*object);
        } else {
            // nlohmann converts numbers by plain casts: a float out of an
            // integer field's range is undefined behaviour, and a fraction, a
            // bool or a too large integer silently become another number. So
            // the mapping first reads a copy whose floats cannot be mistaken
            // for integers and must give back exactly what it was given.
            const nlohmann::json probe = FloatsAsHalves(value);
            if (!GivesBack(nlohmann::json(probe.get<T>()), probe))
                return host::IoStatus::Fail("Not an object of " + typeName +
                                            ": a member has the wrong type or is out of range");
            return value.get<T>();
        }
    } catch (const nlohmann::json::exception& e) {
        return host::IoStatus::Fail("Not an object of " + typeName + ": " + e.what());
    }
}

}  // namespace storage
