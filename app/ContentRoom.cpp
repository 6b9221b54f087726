/*
 * Takes the row's own height out of the column to find what the others use: a viewport of 800, a
 * column of 900 and a row of 300 give 800 - 600 = 200.
 */
#include "app/ContentRoom.h"

#include "host/gui/Layout.h"

namespace app {

float ContentRoom::For(float ownHeight) const {
    if (!viewport || !column) return 0;
    float others = column->Size().y - ownHeight;
    // A shown row is already part of the column's height; adding it again would count it twice.
    for (const host::Ref<host::Object>& row : reserve)
        if (row && !row->ActiveSelf() && row->Parent() != nullptr &&
            row->Parent()->ActiveInHierarchy())
            others += host::PreferredSize(row->Transform(), host::Axis::Vertical) + spacing;
    return viewport->Size().y - others;
}

}  // namespace app
