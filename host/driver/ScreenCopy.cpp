#include "host/driver/ScreenCopy.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace host {

namespace {

nlohmann::json RectOf(const Rect& r) {
    return nlohmann::json::array({r.x, r.y, r.width, r.height});
}

// The page reads its items in the screen's reading order: draw order.
struct Placed {
    std::size_t order;
    nlohmann::json item;
};

}  // namespace

std::string ScreenCopyJson(const LayoutReport& report, const std::vector<std::string>& announce) {
    std::vector<Placed> placed;
    for (const LayoutReport::LabelInfo& label : report.labels) {
        if (label.ofControl) continue;
        // A panel's title is read first, wherever the frame draws it.
        placed.push_back({label.heading ? 0 : label.order + 1,
                          {{"role", label.heading ? "heading" : "text"},
                           {"text", label.text},
                           {"rect", RectOf(label.rect)}}});
    }
    for (std::size_t i = 0; i < report.buttons.size(); ++i) {
        const LayoutReport::ButtonInfo& button = report.buttons[i];
        // A button with no label of its own (a picture to tap) is read as
        // its picture.
        if (button.text.empty()) continue;
        placed.push_back({button.order + 1,
                          {{"role", "button"},
                           {"text", button.text},
                           {"rect", RectOf(button.rect)},
                           {"id", i},
                           {"disabled", !button.interactable || !button.reachable},
                           {"focused", button.keyboardFocus}}});
    }
    for (const LayoutReport::FieldInfo& field : report.fields)
        placed.push_back({field.order + 1,
                          {{"role", "field"},
                           {"text", field.label},
                           {"value", field.text},
                           {"rect", RectOf(field.rect)},
                           {"focused", field.focused}}});
    for (const LayoutReport::PictureInfo& picture : report.pictures) {
        nlohmann::json item = {
            {"role", "picture"}, {"text", picture.description}, {"rect", RectOf(picture.rect)}};
        // The picture opens full screen on a tap: its button goes with it.
        for (std::size_t i = 0; i < report.buttons.size(); ++i)
            if (report.buttons[i].text.empty() && report.buttons[i].rect == picture.rect &&
                report.buttons[i].reachable)
                item["id"] = i;
        placed.push_back({picture.order + 1, std::move(item)});
    }
    std::stable_sort(placed.begin(), placed.end(),
                     [](const Placed& a, const Placed& b) { return a.order < b.order; });
    nlohmann::json items = nlohmann::json::array();
    for (Placed& p : placed) items.push_back(std::move(p.item));
    const nlohmann::json copy = {{"size", {report.size.x, report.size.y}},
                                 {"items", std::move(items)},
                                 {"announce", announce}};
    return copy.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace host
