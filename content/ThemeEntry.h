#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "content/CellConversion.h"
#include "content/CellText.h"
#include "content/Entry.h"
#include "host/core/Color.h"

namespace content {

class ChapterEntry;

// One row of the themes table: ThemeID, Name, ColorString, Order.
class ThemeEntry : public Entry {
public:
    int ThemeID = 0;
    CellText Name;
    CellText ColorString;  // "#46802a"
    int Order = 0;         // stored, never read

    bool AssignColumn(int columnIndex, const RowCell& cell) override;
    // The columns AssignColumn keeps as text (Name, ColorString): only these
    // outlive the read text of the table.
    static constexpr std::uint64_t TEXT_COLUMNS = 0b110;

    // The chapters naming this theme, in table order; the same list object
    // on every call, also when empty.
    SharedList<ChapterEntry> GetChapters() const;

    // ColorString parsed; transparent black when it is no colour string.
    host::Color GetColor() const;

private:
    mutable host::Color color = host::Color::Clear();
    mutable SharedList<ChapterEntry> chapters;
};

// In the header, so that the loader, which calls it for every cell, inlines it.
inline bool ThemeEntry::AssignColumn(int columnIndex, const RowCell& cell) {
    switch (columnIndex) {
        case 0:
            return AssignIntegerCell(ThemeID, cell.text);
        case 1:
            Name = cell.kept;
            return true;
        case 2:
            ColorString = cell.kept;
            return true;
        case 3:
            return AssignIntegerCell(Order, cell.text);
        default:
            return true;
    }
}

}  // namespace content
