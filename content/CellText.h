#pragma once

#include <cstddef>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <type_traits>

namespace content {

class TableText;

// A text cell of a record: absent (the row had no such cell) or its text,
// which its table (see TableText) keeps length-prefixed and never moves.
// Reads like the std::optional<std::string> it replaces: has_value, *, value,
// value_or (a copy), comparison with text, and it converts to an optional
// string. Any bytes are text, NUL bytes included.
//
// Records hold several cells each, so a cell is one plain pointer: to the
// length (7 bits a byte, the high bit set on all but the last) with the
// bytes right behind it. Only a table makes a present cell, so copying or
// assigning one is a pointer copy that cannot fail.
class CellText {
public:
    CellText() = default;
    CellText(std::nullopt_t) {}
    CellText& operator=(std::nullopt_t) {
        reset();
        return *this;
    }

    bool has_value() const { return at != nullptr; }
    explicit operator bool() const { return has_value(); }
    // The text; empty when absent (std::optional would leave this undefined).
    std::string_view operator*() const { return View(); }
    // `cell->size()`: the view itself is made on demand, so -> hands out a
    // holder of it.
    struct Arrow {
        std::string_view view;
        const std::string_view* operator->() const { return &view; }
    };
    Arrow operator->() const { return {View()}; }
    std::string_view value() const {
        if (!has_value()) throw std::bad_optional_access();
        return View();
    }
    std::string value_or(std::string_view fallback) const {
        return std::string(has_value() ? View() : fallback);
    }
    operator std::optional<std::string>() const {
        if (!has_value()) return std::nullopt;
        return std::string(View());
    }
    void reset() { at = nullptr; }

    // Absent equals nothing but absent, as with std::optional.
    friend bool operator==(const CellText& cell, std::string_view text) {
        return cell.has_value() && cell.View() == text;
    }
    friend bool operator==(const CellText& cell, const char* text) {
        return cell == std::string_view(text);
    }
    friend bool operator==(const CellText& cell, const std::string& text) {
        return cell == std::string_view(text);
    }
    friend bool operator==(const CellText& cell, std::nullopt_t) { return !cell.has_value(); }
    friend bool operator==(const CellText& a, const CellText& b) {
        return a.has_value() == b.has_value() && a.View() == b.View();
    }
    friend std::ostream& operator<<(std::ostream& out, const CellText& cell) {
        return cell.has_value() ? out << '"' << cell.View() << '"' : out << "(absent)";
    }

    // Bytes the length before a text of `size` bytes takes.
    static constexpr std::size_t PrefixBytes(std::size_t size) {
        std::size_t bytes = 1;
        while (size >= 0x80) {
            size >>= 7;
            ++bytes;
        }
        return bytes;
    }
    // Writes the length of a text of `size` bytes at `to`; returns where the
    // text goes.
    static char* WritePrefix(char* to, std::size_t size) {
        while (size >= 0x80) {
            *to++ = char((size & 0x7F) | 0x80);
            size >>= 7;
        }
        *to++ = char(size);
        return to;
    }

private:
    friend class TableText;
    // A present empty cell.
    static constexpr char EMPTY[1] = {};
    // The length-prefixed text at `prefixed`.
    static CellText At(const char* prefixed) {
        CellText cell;
        cell.at = prefixed;
        return cell;
    }

    std::string_view View() const {
        if (at == nullptr) return {};
        const auto* p = reinterpret_cast<const unsigned char*>(at);
        std::size_t size = *p++;
        if (size >= 0x80) {
            size &= 0x7F;
            for (int shift = 7;; shift += 7) {
                const unsigned byte = *p++;
                size |= std::size_t(byte & 0x7F) << shift;
                if (byte < 0x80) break;
            }
        }
        return {reinterpret_cast<const char*>(p), size};
    }

    const char* at = nullptr;  // null exactly when absent
};

static_assert(sizeof(CellText) == sizeof(void*));
static_assert(std::is_trivially_copyable_v<CellText>);
static_assert(std::is_nothrow_copy_assignable_v<CellText>);

}  // namespace content
