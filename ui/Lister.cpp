#include "ui/Lister.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "host/core/Log.h"
#include "host/gui/GuiSystem.h"
#include "host/gui/Layout.h"
#include "host/gui/LayoutElement.h"
#include "host/gui/LayoutGroup.h"
#include "host/gui/ScrollRect.h"
#include "host/gui/Text.h"
#include "host/scene/RefVisitor.h"
#include "host/scene/Scene.h"
#include "ui/TileGrid.h"

namespace ui {

namespace {
constexpr std::size_t INITIAL_ITEM_CAPACITY = 10;
// Items built while a windowed list has not been laid out yet.
constexpr std::size_t FIRST_WINDOW = 24;
// Rows built beyond each edge of the viewport, at least.
constexpr std::size_t WINDOW_MARGIN_ROWS = 2;

// The first plain text label on `object` or below it, skipping objects that
// are switched off themselves. Whether the lister above is active does not
// matter, so a list filled while its panel is hidden still finds its labels.
host::Text* FirstActiveText(host::Object& object) {
    if (!object.ActiveSelf()) return nullptr;
    if (auto* text = object.GetComponent<host::Text>()) return text;
    for (std::size_t i = 0; i < object.ChildCount(); ++i)
        if (auto* text = FirstActiveText(object.Child(i))) return text;
    return nullptr;
}

void SetText(host::Object& item, const std::any& content) {
    host::Text* label = FirstActiveText(item);
    if (label == nullptr) throw ListItemError("no active text label on the item");
    label->SetText(std::any_cast<const std::string&>(content));
}
}  // namespace

// One List or Clear call: numbers the listing and counts how deep listings
// are nested; refuses (logged) one nested too deep.
class Lister::ListingScope {
public:
    explicit ListingScope(Lister& lister) : lister(lister) {
        if (lister.nestedListings >= MAX_NESTED_LISTINGS) {
            host::Log::Error(lister.ToString() + ": listing again from inside " +
                             std::to_string(MAX_NESTED_LISTINGS) +
                             " nested listings; refused (does an item list its own lister?)");
            return;
        }
        ++lister.nestedListings;
        id = ++lister.latestListing;
    }
    ~ListingScope() {
        if (id != 0) --lister.nestedListings;
    }
    ListingScope(const ListingScope&) = delete;
    ListingScope& operator=(const ListingScope&) = delete;

    explicit operator bool() const { return id != 0; }
    std::uint64_t Id() const { return id; }

private:
    Lister& lister;
    std::uint64_t id = 0;
};

Lister::Lister() {
    items.reserve(INITIAL_ITEM_CAPACITY);
}

Lister::Lister(const Lister& other)
    : CanvasScript(other),
      spawnItems(other.spawnItems),
      items(other.items),
      itemPrototype(other.itemPrototype),
      emptyPlaceholder(other.emptyPlaceholder),
      spaceAbove(other.spaceAbove),
      spaceBelow(other.spaceBelow) {
    items.reserve(INITIAL_ITEM_CAPACITY);
}

void Lister::VisitRefs(host::RefVisitor& visit) {
    CanvasScript::VisitRefs(visit);
    visit(items, itemPrototype, emptyPlaceholder, spaceAbove, spaceBelow);
}

void Lister::Awake() {
    if (awoken) return;
    CanvasScript::Awake();
    if (spawnItems) {
        if (!SetFirstChildAsPrototype()) return;
    } else if (initializeItemMethod) {
        // A copy: an initializer may list or clear, which changes `items`.
        const std::vector<host::Ref<host::Object>> placed = items;
        for (const auto& item : placed) {
            if (!item || item->IsDestroyRequested()) continue;
            try {
                initializeItemMethod(*item);
            } catch (const std::exception& e) {
                host::Log::Error(ToString() + ": could not initialize item " + item->Name() + ": " +
                                 e.what());
            }
        }
    }
    awoken = true;
}

void Lister::OnEnable() {
    CanvasScript::OnEnable();
    if (!awoken) Awake();
}

void Lister::LateUpdate() {
    CanvasScript::LateUpdate();
    if (!windowed || windowStopped) return;
    const ListingScope scope(*this);
    if (scope) RefreshWindow(scope.Id(), false);
}

bool Lister::SetFirstChildAsPrototype() {
    host::Object& self = GetObject();
    if (!itemPrototype && self.ChildCount() > 0) itemPrototype = &self.Child(0);
    if (!itemPrototype) {
        host::Log::Error(ToString() +
                         ": no item prototype and no child to clone items from; set one or "
                         "turn spawnItems off");
        return false;
    }
    itemPrototype->SetActive(false);
    return true;
}

void Lister::List(std::span<const std::any> contents, const SetContentMethod& setContentMethod) {
    if (!awoken) Awake();
    if (!awoken) return;  // logged by the creation step
    if (!setContentMethod) {
        host::Log::Error(ToString() + ": List needs a content setter");
        return;
    }
    const ListingScope scope(*this);
    if (!scope) return;
    if (ShouldWindow(contents.size())) {
        ListWindowed(contents, setContentMethod, scope.Id());
        return;
    }
    LeaveWindowed();
    if (spawnItems && !SetVisibleItems(contents.size(), scope.Id())) return;

    // A failed item leaves `items`, so the next content pairs with the item
    // that followed it.
    std::size_t position = 0;
    for (std::size_t i = 0; i < contents.size(); ++i) {
        if (Superseded(scope.Id())) return;
        if (position >= items.size()) {
            host::Log::Error(ToString() + ": no item for content " + std::to_string(i) + " of " +
                             std::to_string(contents.size()) + "; only " +
                             std::to_string(items.size()) + " items are placed");
            return;
        }
        host::Object* item = items[position].Get();
        try {
            if (item == nullptr) throw ListItemError("the item was destroyed");
            setContentMethod(*item, contents[i]);
            ++position;
        } catch (const std::exception& e) {
            const std::string itemName = item != nullptr ? item->Name() : "(destroyed)";
            // A setter that listed again before it failed has already
            // replaced the item; the newer listing owns `items` now.
            if (Superseded(scope.Id())) {
                host::Log::Error(ToString() + ": item " + itemName + " could not show content " +
                                 std::to_string(i) + ": " + e.what());
                return;
            }
            RemoveItem(position);
            host::Log::Error(ToString() + ": item " + itemName + " could not show content " +
                             std::to_string(i) + " and was removed: " + e.what());
        }
    }
}

void Lister::List(std::span<const std::string> contents) {
    const std::vector<std::any> boxed(contents.begin(), contents.end());
    List(boxed, SetText);
}

void Lister::Clear() {
    const ListingScope scope(*this);
    if (!scope) return;
    LeaveWindowed();
    SetVisibleItems(0, scope.Id());
}

bool Lister::SetVisibleItems(std::size_t amount, std::uint64_t listing) {
    if (items.size() > amount) {
        for (std::size_t i = items.size(); i-- > amount;) {
            RemoveItem(i);
            if (Superseded(listing)) return false;  // an item's disable step listed again
        }
    } else {
        while (items.size() < amount)
            if (!AddItem(listing)) return false;
    }
    if (emptyPlaceholder) emptyPlaceholder->SetActive(amount == 0);
    return !Superseded(listing);
}

bool Lister::AddItem(std::uint64_t listing) {
    host::Object* item = MakeItem(listing);
    if (item == nullptr) return false;
    items.emplace_back(*item);
    return true;
}

host::Object* Lister::MakeItem(std::uint64_t listing) {
    if (!itemPrototype) {
        host::Log::Error(ToString() + ": the item prototype is gone; cannot make items");
        return nullptr;
    }
    host::Object& prototype = *itemPrototype;
    // Cloned beside the prototype, so the copy starts where the prototype
    // is; moving it under the lister keeps that placement but would change
    // the scale under a differently scaled lister, hence the scale is put back.
    host::Object& clone = GetScene().Instantiate(prototype, prototype.Parent());
    const host::Vector3 scale = clone.Transform().LocalScale();
    clone.SetParent(&GetObject(), true);
    clone.Transform().SetLocalScale(scale);
    clone.SetActive(true);
    // The item's enable step (or, below, the initializer) may have listed
    // again; that listing has its own items, and this one goes.
    if (Superseded(listing)) {
        clone.Destroy();
        return nullptr;
    }
    if (initializeItemMethod) {
        try {
            initializeItemMethod(clone);
        } catch (const std::exception& e) {
            // An item that cannot be initialized would stay a blank tile on
            // screen; it goes, and the listing stops.
            host::Log::Error(ToString() + ": could not initialize new item " + clone.Name() + ": " +
                             e.what());
            clone.Destroy();
            return nullptr;
        }
        if (Superseded(listing)) {
            clone.Destroy();
            return nullptr;
        }
    }
    return &clone;
}

void Lister::RemoveItem(std::size_t index) {
    if (index >= items.size()) return;
    host::Ref<host::Object> item = items[index];
    items.erase(items.begin() + std::ptrdiff_t(index));
    if (!item) return;
    // Switched off first: a destroyed item stays in place until the end of
    // the frame, and this frame's layout and drawing must not show it.
    item->SetActive(false);
    item->Destroy();
}

// Windowed listings.

std::optional<Lister::Rows> Lister::RowsOfLayout() const {
    if (const auto* column = GetComponent<host::VerticalLayoutGroup>();
        column != nullptr && column->Enabled())
        return Rows{column->spacing, column->padding.top, 1};
    if (const auto* grid = GetComponent<TileGrid>(); grid != nullptr && grid->Enabled())
        return Rows{grid->spacing, grid->padding.top, grid->Columns()};
    return std::nullopt;
}

bool Lister::ShouldWindow(std::size_t count) const {
    if (!spawnItems || count < WINDOWED_FROM) return false;
    if (!RowsOfLayout()) return false;
    const host::Object* parent = GetObject().Parent();
    return parent != nullptr && parent->GetComponentInParent<host::ScrollRect>() != nullptr;
}

void Lister::ListWindowed(std::span<const std::any> contents,
                          const SetContentMethod& setContentMethod, std::uint64_t listing) {
    windowed = true;
    windowStopped = false;
    windowContents.assign(contents.begin(), contents.end());
    windowSetter = setContentMethod;
    if (emptyPlaceholder) emptyPlaceholder->SetActive(false);
    std::erase_if(items, [](const host::Ref<host::Object>& item) { return !item; });
    // One row is measured before any range is worked out.
    if (items.empty()) {
        host::Object* item = MakeItem(listing);
        if (item == nullptr) {
            // Logged; scrolling must not try again every frame.
            if (!Superseded(listing)) windowStopped = true;
            return;
        }
        items.emplace_back(*item);
    }
    rowHeight =
        std::max(1.0f, host::PreferredSize(items.front()->Transform(), host::Axis::Vertical));
    RefreshWindow(listing, true);
}

std::pair<std::size_t, std::size_t> Lister::VisibleRange() const {
    const std::size_t count = windowContents.size();
    const std::optional<Rows> rows = RowsOfLayout();
    const host::Object* parent = GetObject().Parent();
    const auto* scroll =
        parent != nullptr ? parent->GetComponentInParent<host::ScrollRect>() : nullptr;
    const host::RectTransform* view = scroll != nullptr ? scroll->Viewport() : nullptr;
    const float scale = Transform().LossyScale().y;
    const std::pair<std::size_t, std::size_t> unplaced{0, std::min(count, FIRST_WINDOW)};
    if (!rows || view == nullptr || !(scale > 0)) return unplaced;
    const host::Rect viewRect = view->WorldRect();
    if (!(viewRect.height > 0)) return unplaced;

    // Distances from the list's top edge, in its own units, y down.
    const host::Rect own = Transform().WorldRect();
    const float top = own.y + own.height;
    const float step = rowHeight + rows->spacing;
    const float fromTop = (top - (viewRect.y + viewRect.height)) / scale - rows->paddingTop;
    const float toBottom = (top - viewRect.y) / scale - rows->paddingTop;
    const float margin = std::max(float(WINDOW_MARGIN_ROWS), viewRect.height / scale / step / 2);
    // Whole rows of the grid: the window starts at a row's first tile.
    const float columns = float(rows->columns);
    const float first = std::floor(fromTop / step - margin) * columns;
    const float last = std::ceil(toBottom / step + margin) * columns;
    auto clampToCount = [&](float index) {
        if (!(index > 0)) return std::size_t(0);
        if (!(index < float(count))) return count;
        return std::size_t(index);
    };
    const std::size_t begin = clampToCount(first);
    return {begin, std::max(begin, clampToCount(last))};
}

void Lister::RefreshWindow(std::uint64_t listing, bool refill) {
    // A content that fails is dropped and the window worked out again, so
    // this ends: each round either succeeds or has one content fewer.
    for (;;) {
        if (windowContents.empty()) {
            LeaveWindowed();
            SetVisibleItems(0, listing);
            return;
        }
        const auto [first, last] = VisibleRange();
        const int columns = RowsOfLayout().value_or(Rows{}).columns;
        if (!refill && first == windowFirst && last - first == items.size() &&
            columns == windowColumns)
            return;
        windowColumns = columns;

        // Items whose content stays in view keep it; the others are handed
        // on to the contents that came into view, or go.
        std::vector<host::Ref<host::Object>> next(last - first);
        std::vector<host::Ref<host::Object>> spare;
        for (std::size_t k = 0; k < items.size(); ++k) {
            const std::size_t index = windowFirst + k;
            if (!refill && index >= first && index < last && items[k])
                next[index - first] = items[k];
            else if (items[k])
                spare.push_back(items[k]);
        }
        std::vector<std::size_t> toShow;
        std::vector<host::Ref<host::Object>> made;
        for (std::size_t k = 0; k < next.size(); ++k) {
            if (next[k]) continue;
            toShow.push_back(k);
            if (!spare.empty()) {
                next[k] = spare.back();
                spare.pop_back();
                continue;
            }
            host::Object* item = MakeItem(listing);
            if (item == nullptr) {
                // Failed (logged) or superseded: what is built so far stays,
                // and the window stops following the view until the next listing.
                next.resize(k);
                toShow.pop_back();
                if (Superseded(listing)) {
                    // The newer listing never saw the items made here.
                    for (auto& own : made) {
                        if (!own) continue;
                        own->SetActive(false);
                        own->Destroy();
                    }
                    return;
                }
                windowStopped = true;
                break;
            }
            next[k] = *item;
            made.emplace_back(*item);
        }
        items = std::move(next);
        windowFirst = first;
        for (auto& item : spare) {
            item->SetActive(false);  // see RemoveItem
            item->Destroy();
        }
        if (Superseded(listing)) return;  // an item's disable step listed again
        PlaceSpacers(first, first + items.size());
        if (Superseded(listing)) return;

        bool failed = false;
        for (std::size_t k : toShow) {
            host::Object& item = *items[k];
            const std::size_t index = first + k;
            try {
                windowSetter(item, windowContents[index]);
            } catch (const std::exception& e) {
                if (Superseded(listing)) return;
                host::Log::Error(ToString() + ": content " + std::to_string(index) +
                                 " could not be shown and was dropped: " + e.what());
                windowContents.erase(windowContents.begin() + std::ptrdiff_t(index));
                failed = true;
                break;
            }
            if (Superseded(listing)) return;
        }
        if (!failed) return;
        refill = true;
    }
}

host::Object& Lister::Spacer(host::Ref<host::Object>& spacer, const char* name) {
    if (!spacer) {
        host::Object& made = GetObject().CreateChild(name);
        auto& element = made.AddComponent<host::LayoutElement>();
        element.flexibleHeight = 0;
        made.AddComponent<WholeRow>();
        spacer = made;
    }
    return *spacer;
}

void Lister::PlaceSpacers(std::size_t first, std::size_t last) {
    const Rows rows = RowsOfLayout().value_or(Rows{});
    const float spacing = rows.spacing;
    const float step = rowHeight + spacing;
    const auto columns = std::size_t(std::max(1, rows.columns));
    // A spacer stands for its rows and the spacing between them; the group
    // adds the spacing next to it.
    auto size = [&](host::Object& spacer, std::size_t rows) {
        spacer.SetActive(rows > 0);
        auto* element = spacer.GetComponent<host::LayoutElement>();
        const float height = rows > 0 ? float(rows) * step - spacing : 0;
        if (element != nullptr && element->preferredHeight != height) {
            element->minHeight = height;
            element->preferredHeight = height;
            host::GuiSystem::Of(GetScene()).RequestLayout();
        }
    };
    host::Object& above = Spacer(spaceAbove, "(rows above)");
    host::Object& below = Spacer(spaceBelow, "(rows below)");
    size(above, (first + columns - 1) / columns);
    size(below, (windowContents.size() - last + columns - 1) / columns);
    above.SetAsLastSibling();
    for (const auto& item : items)
        if (item) item->SetAsLastSibling();
    below.SetAsLastSibling();
}

void Lister::LeaveWindowed() {
    windowed = false;
    windowContents.clear();
    windowSetter = nullptr;
    windowFirst = 0;
    // Also the spacers a copy of a windowed lister brought along.
    if (spaceAbove) spaceAbove->SetActive(false);
    if (spaceBelow) spaceBelow->SetActive(false);
}

}  // namespace ui
