#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "content/CellConversion.h"
#include "content/CellText.h"
#include "content/Entry.h"

namespace content {

class ThemeEntry;
class QuestionEntry;

// One row of the chapters table: ChapterID, Name, ThemeID, Order.
class ChapterEntry : public Entry {
public:
    int ChapterID = 0;  // also the identity of the chapter's quiz and stored result
    CellText Name;
    int ThemeID = 0;
    int Order = 0;  // stored, never read

    bool AssignColumn(int columnIndex, const RowCell& cell) override;
    // The columns AssignColumn keeps as text (Name): only these
    // outlive the read text of the table.
    static constexpr std::uint64_t TEXT_COLUMNS = 0b10;

    // The first theme with this chapter's ThemeID, or null.
    ThemeEntry* GetTheme() const;

    // The questions naming this chapter, in table order. The same list object
    // on every call: a chapter quiz shuffles it in place and later callers
    // see that order.
    SharedList<QuestionEntry> GetQuestions() const;

    // Zero-based position in the theme's chapters; -1 without a theme.
    int GetChapterIndexInTheme() const;

    // "H2 Algebra" for the second chapter of its theme; a chapter without a
    // theme has no position and gives its name alone.
    std::string GetFullName() const;

private:
    mutable ThemeEntry* theme = nullptr;
    mutable SharedList<QuestionEntry> questions;
};

// In the header, so that the loader, which calls it for every cell, inlines it.
inline bool ChapterEntry::AssignColumn(int columnIndex, const RowCell& cell) {
    switch (columnIndex) {
        case 0:
            return AssignIntegerCell(ChapterID, cell.text);
        case 1:
            Name = cell.kept;
            return true;
        case 2:
            return AssignIntegerCell(ThemeID, cell.text);
        case 3:
            return AssignIntegerCell(Order, cell.text);
        default:
            return true;
    }
}

}  // namespace content
