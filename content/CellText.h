#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <string_view>

namespace content {

// A text cell of a record: absent (the row had no such cell) or a view of
// its text, which lives in the record's table (see EntryTable) and never
// moves. Reads like the std::optional<std::string> it replaces: has_value,
// *, value, value_or (a copy), comparison with text, and it converts to an
// optional string. A view holds no text of its own: assign only text that
// outlives the record (literals, the table's); a temporary string is refused.
class CellText {
public:
    CellText() = default;
    CellText(std::nullopt_t) {}
    // Present, empty or not.
    CellText(std::string_view text) : view(text.data() != nullptr ? text : std::string_view("")) {}
    CellText(const char* text) : CellText(std::string_view(text)) {}
    CellText(const std::string&&) = delete;

    bool has_value() const { return view.data() != nullptr; }
    explicit operator bool() const { return has_value(); }
    // The text; empty when absent (std::optional would leave this undefined).
    std::string_view operator*() const { return view; }
    const std::string_view* operator->() const { return &view; }
    std::string_view value() const {
        if (!has_value()) throw std::bad_optional_access();
        return view;
    }
    std::string value_or(std::string_view fallback) const {
        return std::string(has_value() ? view : fallback);
    }
    operator std::optional<std::string>() const {
        if (!has_value()) return std::nullopt;
        return std::string(view);
    }
    void reset() { view = {}; }

    // Absent equals nothing but absent, as with std::optional.
    friend bool operator==(const CellText& cell, std::string_view text) {
        return cell.has_value() && cell.view == text;
    }
    friend bool operator==(const CellText& cell, const char* text) {
        return cell == std::string_view(text);
    }
    friend bool operator==(const CellText& cell, const std::string& text) {
        return cell == std::string_view(text);
    }
    friend bool operator==(const CellText& cell, std::nullopt_t) { return !cell.has_value(); }
    friend bool operator==(const CellText& a, const CellText& b) {
        return a.has_value() == b.has_value() && a.view == b.view;
    }
    friend std::ostream& operator<<(std::ostream& out, const CellText& cell) {
        return cell.has_value() ? out << '"' << cell.view << '"' : out << "(absent)";
    }

private:
    std::string_view view;  // data() is null exactly when absent
};

}  // namespace content
