/*
 * Reports the label's preferred width for the horizontal axis only; the vertical axis, or a
 * missing or disabled label, gets default sizes.
 */
#include "ui/KeepTextWidth.h"

#include "host/gui/TextGraphic.h"

namespace ui {

host::LayoutSizes KeepTextWidth::GetLayoutSizes(host::Axis axis, host::LayoutContext&) const {
    if (axis != host::Axis::Horizontal) return {};
    const auto* label = GetComponent<host::TextGraphic>();
    if (label == nullptr || !label->Enabled()) return {};
    return {label->PreferredWidth(), -1, -1};
}

}  // namespace ui
