/*
 * The default stores nothing and returns true, so reading goes on.
 */
#include "content/Entry.h"

namespace content {

bool Entry::AssignColumn(int, const RowCell&) {
    return true;
}

}  // namespace content
