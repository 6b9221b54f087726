#pragma once

#include <stdexcept>

namespace ui {

// Thrown by a content setter or an item initializer that cannot do its work
// on one item. The lister catches it (and any other std::exception from
// those callbacks) and logs it, so that one bad item costs only itself.
class ListItemError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace ui
