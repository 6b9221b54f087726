#pragma once

#include <vector>

#include "host/core/Ref.h"
#include "host/scene/Object.h"
#include "host/scene/RectTransform.h"
#include "ui/SplitLayoutGroup.h"

namespace app {

// The height a row of the question's scrolling column may take so that the
// whole column still fits its viewport: the viewport's height less every
// other row (and the column's padding and spacing), counting the rows in
// `reserve` (the "Verder" buttons) hidden or shown while their own area
// shows, so that the row keeps its height when they appear.
struct ContentRoom {
    host::Ref<host::RectTransform> viewport;
    host::Ref<host::RectTransform> column;
    std::vector<host::Ref<host::Object>> reserve;
    float spacing = 0;  // before each reserved row
    // Where the rows stand in one side of a split (`side`, in `sides`):
    // while split, only that side's other rows count, and the reserved rows
    // stand on the other side.
    host::Ref<ui::SplitLayoutGroup> sides;
    host::Ref<host::RectTransform> side;

    // None of the above set: 0.
    float For(float ownHeight) const;
};

}  // namespace app
