#pragma once

#include <concepts>
#include <cstdint>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include "content/CellConversion.h"
#include "content/Entry.h"
#include "content/EntryTable.h"
#include "host/io/CsvReader.h"
#include "host/io/Resources.h"

namespace content {

// Why (and where) a table could not be read.
struct TableError {
    host::CsvPosition position;
    std::string message;  // "not a 32-bit integer", or what the reader found
    std::string cell;     // the start of the bad cell as written (host::CellExcerpt)

    // "line 4, column 12: not a 32-bit integer: "7a""
    std::string Describe() const;
};

// Types that Parse<T> can fill: a tuple of member pointers in column order,
// e.g. static constexpr auto CSV_MEMBERS = std::tuple{&Row::id, &Row::name};
template <typename T>
concept CsvMapped = requires {
    T::CSV_MEMBERS;
};

// Turns the text of a table into records, one per row, in row order.
class CSVParser {
public:
    // Every cell goes to the record's AssignColumn with its position from 0.
    // The cells a record keeps as text (its TEXT_COLUMNS, or every cell for
    // a type that names none) are copied, unescaped, into the table's arena,
    // so the table owns its text and the caller may drop `csvString`.
    // A row that cannot be read or a cell that cannot be assigned stops the
    // reading: no table then, and `error` (when given) says why and where.
    template <typename T>
    requires std::derived_from<T, Entry> && std::default_initializable<T>
    static std::optional<EntryTable<T>> ParseEntries(std::string_view csvString,
                                                     TableError* error = nullptr) {
        return Read<T>(csvString, error);
    }
    template <typename T>
    requires std::derived_from<T, Entry> && std::default_initializable<T>
    static std::optional<EntryTable<T>> ParseEntries(const host::TextAsset& csvAsset,
                                                     TableError* error = nullptr) {
        return ParseEntries<T>(csvAsset.Text(), error);
    }
    // The same over a text in `block`, which the table takes: the kept cells
    // are written over the front of the text as the reading passes it, so a
    // table costs no copy of its text beside the one read (see TableText).
    // A table that cannot be read gives nothing and says nothing (the places
    // before the bad one are written over by then): read it again with
    // ParseEntries to learn why and where.
    template <typename T>
    requires std::derived_from<T, Entry> && std::default_initializable<T>
    static std::optional<EntryTable<T>> ParseEntriesInPlace(host::PageBlock block,
                                                            std::string_view csvString) {
        return Read<T>(csvString, nullptr, &block);
    }

    // Maps column i onto the i-th member of T::CSV_MEMBERS (int, bool,
    // std::string or std::optional<std::string>). Every row must have as many
    // cells as the first row, and at least one per member.
    template <CsvMapped T>
    static std::optional<std::vector<T>> Parse(std::string_view csvString,
                                               TableError* error = nullptr);

private:
    template <typename T>
    static std::optional<EntryTable<T>> Read(std::string_view csvString, TableError* error,
                                             host::PageBlock* block = nullptr);
    template <typename T>
    static bool KeepsText(std::size_t column) {
        if constexpr (requires { T::TEXT_COLUMNS; })
            return column < 64 && ((std::uint64_t(T::TEXT_COLUMNS) >> column) & 1) != 0;
        else
            return true;
    }
    static TableError ReaderError(const host::CsvReader& reader);
    static TableError CellError(const host::CsvReader& reader, std::size_t cellIndex,
                                std::string_view cell, std::string message);
    static bool AssignMember(int& member, std::string_view cell);
    static bool AssignMember(bool& member, std::string_view cell);
    static bool AssignMember(std::string& member, std::string_view cell);
    static bool AssignMember(std::optional<std::string>& member, std::string_view cell);
};

namespace detail {

// The last few short cells of each column, so that a word repeated down a
// column (a question's type words) is kept once, not once per row.
class RepeatedCells {
public:
    CellText Hold(TableText& text, std::size_t column, std::string_view cell, const char* limit) {
        if (cell.empty() || cell.size() > LONGEST || column >= COLUMNS)
            return text.Compact(cell, limit);
        auto& seen = recent[column];
        // Most cells are new (numbered names differ at the end): the last
        // byte settles them before a full comparison.
        for (const CellText& known : seen) {
            const std::string_view word = *known;
            if (word.size() == cell.size() && word.back() == cell.back() && word == cell)
                return known;
        }
        const CellText copy = text.Compact(cell, limit);
        seen[next[column]++ % std::size(seen)] = copy;
        return copy;
    }

private:
    static constexpr std::size_t LONGEST = 24;
    static constexpr std::size_t COLUMNS = 16;
    CellText recent[COLUMNS][4] = {};
    std::uint8_t next[COLUMNS] = {};
};

}  // namespace detail

template <typename T>
std::optional<EntryTable<T>> CSVParser::Read(std::string_view csvString, TableError* error,
                                             host::PageBlock* block) {
    EntryTable<T> entries;
    TableText& text = entries.Text();
    if (block != nullptr) text.Adopt(std::move(*block));
    detail::RepeatedCells repeated;
    host::CsvReader reader(csvString);
    std::vector<std::string_view> cells;
    while (reader.ReadRow(cells)) {
        T& entry = entries.Add();
        // The reader is done with the text before this row.
        const char* const done = csvString.data() + reader.RowOffset();
        for (std::size_t i = 0; i < cells.size(); ++i) {
            // A number is read here and then dropped with the read text.
            const RowCell cell = KeepsText<T>(i)
                                     ? RowCell(cells[i], repeated.Hold(text, i, cells[i], done))
                                     : RowCell(cells[i]);
            // T is the exact type made here, so the call needs no virtual dispatch.
            if (!entry.T::AssignColumn(int(i), cell)) {
                if (error != nullptr)
                    *error = CellError(reader, i, cells[i], "not a 32-bit integer");
                return std::nullopt;
            }
        }
    }
    if (reader.Error()) {
        if (error != nullptr) *error = ReaderError(reader);
        return std::nullopt;
    }
    text.Trim();
    entries.Trim();
    return entries;
}

template <CsvMapped T>
std::optional<std::vector<T>> CSVParser::Parse(std::string_view csvString, TableError* error) {
    constexpr std::size_t MEMBERS =
        std::tuple_size_v<std::remove_cvref_t<decltype(T::CSV_MEMBERS)>>;
    std::vector<T> records;
    host::CsvReader reader(csvString);
    std::vector<std::string_view> cells;
    std::optional<std::size_t> width;
    const auto fail = [&](TableError problem) {
        if (error != nullptr) *error = std::move(problem);
        return std::nullopt;
    };
    while (reader.ReadRow(cells)) {
        if (!width) width = cells.size();
        if (cells.size() != *width)
            return fail(CellError(reader, 0, cells[0],
                                  "row has " + std::to_string(cells.size()) +
                                      " cells where the first row has " + std::to_string(*width)));
        if (cells.size() < MEMBERS)
            return fail(CellError(reader, cells.size() - 1, cells.back(),
                                  "row has fewer cells than the record has fields"));
        T record{};
        std::optional<TableError> bad;
        const auto assign = [&](auto& member, std::size_t column) {
            if (AssignMember(member, cells[column])) return true;
            bad = CellError(reader, column, cells[column], "cell does not convert to its field");
            return false;
        };
        std::apply(
            [&](auto... members) {
                std::size_t column = 0;
                // && stops at the first cell that does not convert.
                (void)(assign(record.*members, column++) && ...);
            },
            T::CSV_MEMBERS);
        if (bad) return fail(std::move(*bad));
        records.push_back(std::move(record));
    }
    if (reader.Error()) return fail(ReaderError(reader));
    return records;
}

}  // namespace content
