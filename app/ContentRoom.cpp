/*
 * Works out the height left for one row by subtracting the others from the viewport; the result
 * can be negative.
 */
#include "app/ContentRoom.h"

#include "host/gui/Layout.h"

namespace app {

float ContentRoom::For(float ownHeight) const {
    if (!viewport || !column) return 0;
    if (sides && side && sides->IsSplit())
        return viewport->Size().y - (column->Size().y - sides->Transform().Size().y) -
               (side->Size().y - ownHeight);
    float others = column->Size().y - ownHeight;
    // Rows already shown are part of the column's size, so only hidden ones under a visible parent
    // are added.
    for (const host::Ref<host::Object>& row : reserve)
        if (row && !row->ActiveSelf() && row->Parent() != nullptr &&
            row->Parent()->ActiveInHierarchy())
            others += host::PreferredSize(row->Transform(), host::Axis::Vertical) + spacing;
    return viewport->Size().y - others;
}

}  // namespace app
