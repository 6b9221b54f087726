#pragma once

#include <concepts>
#include <cstddef>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>

#include "host/io/Json.h"

namespace storage {

// One field of a stored record and the JSON member it is kept under.
template <typename T, typename M>
struct JsonMember {
    std::string_view name;
    M T::*field;
};

// Spelled out for compilers without deduction for aggregates.
template <typename T, typename M>
JsonMember(std::string_view, M T::*) -> JsonMember<T, M>;

// Records that JSONSerializable can store: a tuple of JsonMember in the order
// the members are written, e.g.
//   static constexpr auto JSON_MEMBERS = std::tuple{
//       storage::JsonMember{"totalQuestions", &QuizResult::totalQuestions}, ...};
// Fields may be int, bool or std::string.
template <typename T>
concept JsonMapped = requires {
    T::JSON_MEMBERS;
};

// Base of records kept as JSON text: derive T from JSONSerializable<T>. The
// stored form is a compact object with one member per listed field, in list
// order; this base adds nothing to it.
//
// Reading is strict about what is there and lenient about what is not: a
// text that is no JSON object, or a listed member of the wrong type, is
// refused as a whole; a listed member that is missing keeps the field's
// initial value, and members the record does not list are ignored.
template <typename T>
class JSONSerializable {
public:
    std::string Serialize() const { return Write(static_cast<const T&>(*this)); }

    // Sets this object's fields from `json`. On a refused text nothing
    // changes, false is returned and `problem` (when given) says why.
    bool DeserializeOverwrite(std::string_view json, std::string* problem = nullptr) {
        const auto object = ParseObject(json, problem);
        if (!object || !ReadMembers(*object, nullptr, problem)) return false;
        ReadMembers(*object, static_cast<T*>(this), nullptr);
        return true;
    }

    // The stored form of `objectToSerialize`; empty text for none.
    static std::string Serialize(const T* objectToSerialize) {
        return objectToSerialize == nullptr ? std::string() : Write(*objectToSerialize);
    }

    // A new T from its stored form. None for an empty text (`problem` stays
    // empty) and for a refused one (`problem` says why).
    static std::optional<T> Deserialize(std::string_view json, std::string* problem = nullptr) {
        if (problem != nullptr) problem->clear();
        if (json.empty()) return std::nullopt;
        T result;
        if (!result.DeserializeOverwrite(json, problem)) return std::nullopt;
        return result;
    }

protected:
    JSONSerializable() = default;

private:
    static std::string Write(const T& object) {
        static_assert(JsonMapped<T>, "a stored record lists its fields in JSON_MEMBERS");
        // Ordered, so the members come out in field order and not sorted.
        nlohmann::ordered_json out = nlohmann::ordered_json::object();
        std::apply(
            [&](const auto&... member) {
                ((out[std::string(member.name)] = object.*(member.field)), ...);
            },
            T::JSON_MEMBERS);
        return out.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    }

    static std::optional<nlohmann::json> ParseObject(std::string_view json, std::string* problem) {
        host::JsonError error;
        auto parsed = host::ParseJson(json, &error);
        if (!parsed) {
            if (problem != nullptr)
                *problem = "not JSON (line " + std::to_string(error.line) + ", column " +
                           std::to_string(error.column) + ")";
            return std::nullopt;
        }
        if (!parsed->is_object()) {
            if (problem != nullptr) *problem = "not a JSON object";
            return std::nullopt;
        }
        return parsed;
    }

    // Checks every listed member of `object`, and assigns them to `target`
    // when it is given. False at the first member of the wrong type.
    static bool ReadMembers(const nlohmann::json& object, T* target, std::string* problem) {
        return std::apply(
            [&](const auto&... member) {
                return (ReadMember(object, member, target, problem) && ...);
            },
            T::JSON_MEMBERS);
    }

    template <typename M>
    static bool ReadMember(const nlohmann::json& object, const JsonMember<T, M>& member, T* target,
                           std::string* problem) {
        const auto it = object.find(member.name);
        if (it == object.end()) return true;
        std::optional<M> value;
        std::string_view expected;
        if constexpr (std::same_as<M, int>) {
            value = host::JsonInt(object, member.name);
            expected = "a whole number";
        } else if constexpr (std::same_as<M, bool>) {
            if (it->is_boolean()) value = it->template get<bool>();
            expected = "true or false";
        } else if constexpr (std::same_as<M, std::string>) {
            if (it->is_string()) value = it->template get<std::string>();
            expected = "a string";
        } else {
            static_assert(sizeof(M) == 0, "stored fields are int, bool or std::string");
        }
        if (!value) {
            if (problem != nullptr)
                *problem = "\"" + std::string(member.name) + "\" is not " + std::string(expected);
            return false;
        }
        if (target != nullptr) target->*(member.field) = std::move(*value);
        return true;
    }
};

}  // namespace storage
