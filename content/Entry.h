#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "content/CellText.h"

namespace content {

class DatabaseManager;

// A list of records that every holder shares: a record's cached list is handed
// out as this very object, so a reorder in place (the chapter quiz shuffles its
// chapter's questions) is seen by every later caller.
template <typename T>
using SharedList = std::shared_ptr<std::vector<T*>>;

// One cell of a row as a record takes it: its text as read (valid during
// the call only), and for a column the record keeps as text, that text as
// its table keeps it.
struct RowCell {
    RowCell(std::string_view text) : text(text) {}
    RowCell(const char* text) : text(text) {}
    RowCell(std::string_view text, CellText kept) : text(text), kept(kept) {}

    std::string_view text;
    CellText kept;  // absent for a column not kept
};

// Base of every content record (and of quizzes, which are no table rows).
class Entry {
public:
    virtual ~Entry() = default;

    // Stores one cell of the record's row by its table's column layout: a
    // number from its text, a text column as the table keeps it.
    // Columns the layout does not list are ignored. Returns false when the
    // cell cannot be converted (an integer column holding no integer), which
    // ends the reading of the table.
    virtual bool AssignColumn(int columnIndex, const RowCell& cell);

    // The manager that loaded this record; set after its whole table has been
    // read. Records reach the other tables through it. Not owned.
    content::DatabaseManager* DatabaseManager = nullptr;
};

}  // namespace content
