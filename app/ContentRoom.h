#pragma once

#include <vector>

#include "host/core/Ref.h"
#include "host/scene/Object.h"
#include "host/scene/RectTransform.h"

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

    // None of the above set: 0.
    float For(float ownHeight) const;
};

}  // namespace app
