#pragma once

#include <concepts>
#include <cstdint>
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
    std::string cell;     // the bad cell as written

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
    // Every cell goes to the record's AssignColumn with its position from 0,
    // as a view that lives as long as the table: into the asset's text,
    // which the table keeps, or (unescaped cells) into the table's arena.
    // A row that cannot be read or a cell that cannot be assigned stops the
    // reading: no table then, and `error` (when given) says why and where.
    template <typename T>
    requires std::derived_from<T, Entry> && std::default_initializable<T>
    static std::optional<EntryTable<T>> ParseEntries(const host::TextAsset& csvAsset,
                                                     TableError* error = nullptr);
    // The same for a text the caller may drop: the table keeps a copy.
    template <typename T>
    requires std::derived_from<T, Entry> && std::default_initializable<T>
    static std::optional<EntryTable<T>> ParseEntries(std::string_view csvString,
                                                     TableError* error = nullptr);

    // Maps column i onto the i-th member of T::CSV_MEMBERS (int, bool,
    // std::string or std::optional<std::string>). Every row must have as many
    // cells as the first row, and at least one per member.
    template <CsvMapped T>
    static std::optional<std::vector<T>> Parse(std::string_view csvString,
                                               TableError* error = nullptr);

private:
    template <typename T>
    static std::optional<EntryTable<T>> ParseViews(std::string_view csvString,
                                                   std::shared_ptr<const void> owner,
                                                   TableError* error);
    static TableError ReaderError(const host::CsvReader& reader);
    static TableError CellError(const host::CsvReader& reader, std::size_t cellIndex,
                                std::string_view cell, std::string message);
    static bool AssignMember(int& member, std::string_view cell);
    static bool AssignMember(bool& member, std::string_view cell);
    static bool AssignMember(std::string& member, std::string_view cell);
    static bool AssignMember(std::optional<std::string>& member, std::string_view cell);
};

template <typename T>
std::optional<EntryTable<T>> CSVParser::ParseViews(std::string_view csvString,
                                                   std::shared_ptr<const void> owner,
                                                   TableError* error) {
    EntryTable<T> entries;
    TableText& text = entries.Text();
    text.Keep(std::move(owner), csvString);
    host::CsvReader reader(csvString);
    std::vector<std::string_view> cells;
    const auto begin = reinterpret_cast<std::uintptr_t>(csvString.data());
    const auto end = begin + csvString.size();
    while (reader.ReadRow(cells)) {
        T& entry = entries.Add();
        for (std::size_t i = 0; i < cells.size(); ++i) {
            std::string_view cell = cells[i];
            // Nearly every cell views the text; only unescaped ones need a home.
            const auto at = reinterpret_cast<std::uintptr_t>(cell.data());
            if (at < begin || at > end) cell = text.Hold(cell);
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
    entries.Trim();
    return entries;
}

template <typename T>
requires std::derived_from<T, Entry> && std::default_initializable<T> std::optional<EntryTable<T>>
CSVParser::ParseEntries(const host::TextAsset& csvAsset, TableError* error) {
    return ParseViews<T>(csvAsset.Text(), csvAsset.Owner(), error);
}

template <typename T>
requires std::derived_from<T, Entry> && std::default_initializable<T> std::optional<EntryTable<T>>
CSVParser::ParseEntries(std::string_view csvString, TableError* error) {
    auto copy = std::make_shared<const std::string>(csvString);
    const std::string_view text = *copy;
    return ParseViews<T>(text, std::move(copy), error);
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
