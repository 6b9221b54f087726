#pragma once

#include <memory>
#include <string_view>
#include <vector>

namespace content {

class DatabaseManager;

// A list of records that every holder shares: a record's cached list is handed
// out as this very object, so a reorder in place (the chapter quiz shuffles its
// chapter's questions) is seen by every later caller.
template <typename T>
using SharedList = std::shared_ptr<std::vector<T*>>;

// Base of every content record (and of quizzes, which are no table rows).
class Entry {
public:
    virtual ~Entry() = default;

    // Stores one cell of the record's row by its table's column layout; text
    // cells keep a view of `value`, which must outlive the record (the
    // table's loader keeps it with the table).
    // Columns the layout does not list are ignored. Returns false when the
    // cell cannot be converted (an integer column holding no integer), which
    // ends the reading of the table.
    virtual bool AssignColumn(int columnIndex, std::string_view value);

    // The manager that loaded this record; set after its whole table has been
    // read. Records reach the other tables through it. Not owned.
    content::DatabaseManager* DatabaseManager = nullptr;
};

}  // namespace content
