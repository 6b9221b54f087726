#pragma once

#include <cstddef>
#include <cstdint>
#include <new>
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
// Any bytes are text, NUL bytes included. A cell moved from is absent.
//
// Records hold several cells each, so a cell is kept to 8 bytes. On x86-64
// the length rides in the top 16 bits of the address, which user-space
// addresses leave clear; a cell of 65535 bytes or more, or an address that
// uses those bits, keeps its view in a small block of its own instead (rare,
// and still correct). 32-bit targets keep address and length side by side.
// Other 64-bit targets may tag the top bits of their pointers (arm64), so
// they keep a plain view.
class CellText {
public:
    CellText() = default;
    CellText(std::nullopt_t) {}
    // Present, empty or not.
    CellText(std::string_view text) { Set(text); }
    CellText(const char* text) : CellText(std::string_view(text)) {}
    CellText(const std::string&&) = delete;
    CellText(const CellText& other) { CopyFrom(other); }
    CellText(CellText&& other) noexcept : bits(other.bits) { other.bits = {}; }
    // Either the new text or, when making its holder fails, the old one:
    // the old holder goes only once the new cell is complete.
    CellText& operator=(const CellText& other) {
        if (this != &other) Replace(CellText(other));
        return *this;
    }
    CellText& operator=(CellText&& other) noexcept {
        if (this != &other) Replace(std::move(other));
        return *this;
    }
    CellText& operator=(std::string_view text) {
        Replace(CellText(text));
        return *this;
    }
    CellText& operator=(const char* text) { return *this = std::string_view(text); }
    CellText& operator=(const std::string&&) = delete;
    CellText& operator=(std::nullopt_t) {
        reset();
        return *this;
    }
    ~CellText() { Release(); }

    bool has_value() const { return Address() != 0; }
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
    void reset() {
        Release();
        bits = {};
    }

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

private:
    void Replace(CellText&& made) noexcept {
        Release();
        bits = made.bits;
        made.bits = {};
    }

#if defined(__x86_64__) || defined(_M_X64)
    static constexpr int LENGTH_SHIFT = 48;
    static constexpr std::uint64_t ADDRESS_MASK = (std::uint64_t(1) << LENGTH_SHIFT) - 1;
    // In the length bits: the address is that of a std::string_view this
    // cell owns.
    static constexpr std::uint64_t LONG = 0xFFFF;

    struct Bits {
        std::uint64_t word = 0;  // 0 exactly when absent
    };

    std::uintptr_t Address() const {
        return std::uintptr_t(bits.word & ADDRESS_MASK);
    }
    bool IsLong() const {
        return (bits.word >> LENGTH_SHIFT) == LONG;
    }

    std::string_view View() const {
        const auto* at = reinterpret_cast<const char*>(Address());
        if (IsLong()) return *reinterpret_cast<const std::string_view*>(at);
        return {at, std::size_t(bits.word >> LENGTH_SHIFT)};
    }
    void Set(std::string_view text) {
        if (text.data() == nullptr) text = std::string_view("");
        const auto at = std::uint64_t(reinterpret_cast<std::uintptr_t>(text.data()));
        if ((at & ~ADDRESS_MASK) == 0 && text.size() < LONG) {
            bits.word = at | (std::uint64_t(text.size()) << LENGTH_SHIFT);
            return;
        }
        SetLong(text);
    }
    void SetLong(std::string_view text) {
        const auto* held = new std::string_view(text);
        if ((reinterpret_cast<std::uintptr_t>(held) & ~ADDRESS_MASK) != 0) {
            // Not on x86-64 user space as it is; refuse rather than misread.
            delete held;
            throw std::bad_alloc();
        }
        bits.word = std::uint64_t(reinterpret_cast<std::uintptr_t>(held)) | (LONG << LENGTH_SHIFT);
    }
    void CopyFrom(const CellText& other) {
        if (other.IsLong())
            SetLong(other.View());
        else
            bits = other.bits;
    }
    void Release() noexcept {
        if (IsLong()) delete reinterpret_cast<const std::string_view*>(Address());
    }
#else
    struct Bits {
        const char* data = nullptr;  // null exactly when absent
        std::size_t size = 0;
    };

    std::uintptr_t Address() const {
        return reinterpret_cast<std::uintptr_t>(bits.data);
    }
    std::string_view View() const {
        return {bits.data, bits.size};
    }
    void Set(std::string_view text) {
        if (text.data() == nullptr) text = std::string_view("");
        bits.data = text.data();
        bits.size = text.size();
    }
    void CopyFrom(const CellText& other) {
        bits = other.bits;
    }
    void Release() noexcept {}
#endif

    Bits bits;
};

#if defined(__x86_64__) || defined(_M_X64) || UINTPTR_MAX == 0xFFFFFFFFu
static_assert(sizeof(CellText) == 8);
#endif

}  // namespace content
