#pragma once

#include <string>
#include <vector>

#include "host/driver/LayoutReport.h"

namespace host {

// The screen as a reader of the page's copy of it gets it: the layout
// report's items in draw order, each with its role, so that the page can
// put a real element at each item's rectangle. One JSON line:
//
// {"size": [w, h], "items": [{"role": "heading" | "text" | "button" |
// "field" | "picture", "text": ..., "rect": [x, y, w, h], ...}],
// "announce": [texts to read out]}
//
// A button has "id" (its index among the report's buttons, for
// ActivationPoint), "disabled" and "focused" (the keyboard's ring is on
// it); a field "value" and "focused". A button's
// or field's own labels are not items of their own; what is cut off by a
// mask or lies under a dialog still is (a reader scrolls to it).
std::string ScreenCopyJson(const LayoutReport& report, const std::vector<std::string>& announce);

}  // namespace host
