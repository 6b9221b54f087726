/*
 * Accepts any cell and stores nothing, for records without columns.
 */
#include "content/Entry.h"

namespace content {

bool Entry::AssignColumn(int, std::string_view) {
    return true;
}

}  // namespace content
