/*
 * Works out a rectangle's sizes by asking its enabled size sources and merging their answers,
 * remembering results per axis. A layout group may call back into the same context for its
 * children, so one request can descend the tree.
 */
#include "host/gui/Layout.h"

#include <algorithm>

#include "host/scene/Object.h"

namespace host {

LayoutSizes LayoutContext::SizesOf(const RectTransform& rect, Axis axis) {
    auto& cache = memo[AxisIndex(axis)];
    if (auto it = cache.find(&rect); it != cache.end()) return it->second;
    const LayoutSizes sizes = Resolve(rect, axis, *this);
    // Resolve may have added children to this map meanwhile, so the entry is looked up afresh
    // rather than through the earlier iterator.
    cache[&rect] = sizes;
    return sizes;
}

LayoutSizes LayoutContext::Resolve(const RectTransform& rect, Axis axis, LayoutContext& context) {
    struct Best {
        float value = -1;
        int priority = -1;
        void Offer(float v, int p) {
            if (v < 0) return;
            // Priority beats size: a preferred 80 at priority 0 loses to 50 at priority 1.
            if (p > priority || (p == priority && v > value)) {
                value = v;
                priority = p;
            }
        }
    } min, preferred, flexible;
    const Object& object = rect.GetObject();
    for (std::size_t i = 1; i < object.ComponentCount(); ++i) {
        Component& component = object.ComponentAt(i);
        if (!component.Enabled()) continue;
        const auto* source = dynamic_cast<const LayoutSizeSource*>(&component);
        if (source == nullptr) continue;
        const LayoutSizes s = source->GetLayoutSizes(axis, context);
        const int p = source->LayoutPriority();
        min.Offer(s.min, p);
        preferred.Offer(s.preferred, p);
        flexible.Offer(s.flexible, p);
    }
    LayoutSizes result;
    result.min = std::max(0.0f, min.value);
    // A minimum of 30 with a preferred 20 gives 30.
    result.preferred = std::max(result.min, preferred.value);
    result.flexible = std::max(0.0f, flexible.value);
    return result;
}

float PreferredSize(const RectTransform& rect, Axis axis) {
    LayoutContext context;
    return context.SizesOf(rect, axis).preferred;
}

}  // namespace host
