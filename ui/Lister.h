#pragma once

#include <any>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "host/core/Ref.h"
#include "host/scene/Object.h"
#include "ui/CanvasScript.h"
#include "ui/ListItemError.h"

namespace ui {

// A list view: one item object per content, cloned from a prototype (by
// default the lister's first child, which stays an inactive child), kept in
// order as the lister's later children and reused from one listing to the
// next, so that a listing clones or destroys only the difference in count.
// An optional placeholder shows while a listing is empty.
//
// Content setters and item initializers report a failure by throwing
// (ListItemError, or any std::exception); the lister logs it and drops only
// that item. Nothing escapes List.
//
// Long lists in a scroll view are windowed: a spawning lister with at least
// WINDOWED_FROM contents, a VerticalLayoutGroup or a TileGrid on its own
// object and a ScrollRect above builds items only for the contents in the
// scroll view's viewport (plus a margin), whole rows of a grid, and hands
// them on to other contents as the view scrolls. Two spacers (children with a
// LayoutElement, each a WholeRow in a grid) stand for the rows above and
// below, sized as rows of the first item's height, so the list is
// as tall as with every item built. `items` then holds only the built items;
// a content that fails is dropped from the listing. Shorter lists, and lists
// outside a scroll view, get one item per content as always.
//
// A callback (a setter, an initializer, an item's enable step) may list or
// clear the lister again: that newer listing stands and the one it was
// called from stops where it is. Listings nested deeper than
// MAX_NESTED_LISTINGS are refused with a logged error, so a callback that
// always lists again cannot recurse without end.
class Lister : public CanvasScript {
    HOST_COMPONENT(Lister)

public:
    // Puts one content into one item.
    using SetContentMethod = std::function<void(host::Object& item, const std::any& content)>;
    // Runs once on every newly made item.
    using ItemMethod = std::function<void(host::Object& item)>;

    static constexpr int MAX_NESTED_LISTINGS = 8;
    static constexpr std::size_t WINDOWED_FROM = 64;

    Lister();
    // A copy keeps the configuration and the (remapped) items, but is not
    // yet awoken and has no initializer: callbacks belong to whoever set
    // them, not to the copy.
    Lister(const Lister& other);

    // Items are cloned and destroyed to match each listing; when false, the
    // items are the objects already in `items` (placed in the scene).
    bool spawnItems = true;
    // The current items in display order.
    std::vector<host::Ref<host::Object>> items;

    // Scene configuration: the object every item is cloned from (none: the
    // first child) and the object shown while a listing is empty.
    void SetItemPrototype(host::Object* prototype) { itemPrototype = prototype; }
    void SetEmptyPlaceholder(host::Object* placeholder) { emptyPlaceholder = placeholder; }
    host::Object* ItemPrototype() const { return itemPrototype.Get(); }

    void SetInitializeItemMethod(ItemMethod method) { initializeItemMethod = std::move(method); }

    // Each item shows its content in its first plain text label among
    // active objects (itself or below).
    void List(std::span<const std::string> contents);
    void List(std::span<const std::any> contents, const SetContentMethod& setContentMethod);
    // Removes and destroys every item, placed ones too, and shows the placeholder.
    void Clear();

    void VisitRefs(host::RefVisitor& visit) override;

    // Windowed listings (see above): whether the current one is, and the
    // index of the content items[0] shows.
    bool IsWindowed() const { return windowed; }
    std::size_t WindowFirst() const { return windowFirst; }
    std::size_t ContentCount() const { return windowed ? windowContents.size() : items.size(); }

protected:
    // Runs at most once: from the host, or earlier from List or OnEnable, so
    // that a lister can be filled while its panel is still inactive.
    void Awake() override;
    void OnEnable() override;
    // A windowed listing follows its scroll view here, before the layout.
    void LateUpdate() override;

    bool awoken = false;

private:
    class ListingScope;

    // False (logged) when there is nothing to clone from.
    bool SetFirstChildAsPrototype();
    // False when making an item failed or a callback started a newer
    // listing than `listing`; the listing stops then.
    bool SetVisibleItems(std::size_t amount, std::uint64_t listing);
    bool AddItem(std::uint64_t listing);
    // A new item, active and initialized; nullptr when that failed or was
    // superseded.
    host::Object* MakeItem(std::uint64_t listing);
    void RemoveItem(std::size_t index);

    // The rows of the layout group a windowed listing needs (a column, or a
    // grid of tiles); none for any other layout.
    struct Rows {
        float spacing = 0;
        float paddingTop = 0;
        int columns = 1;
    };
    std::optional<Rows> RowsOfLayout() const;
    bool ShouldWindow(std::size_t count) const;
    void ListWindowed(std::span<const std::any> contents, const SetContentMethod& setContentMethod,
                      std::uint64_t listing);
    // Builds, reuses and fills the items of the contents in view; `refill`
    // shows every content afresh (a new listing).
    void RefreshWindow(std::uint64_t listing, bool refill);
    // The contents [first, last) in view now, margin included.
    std::pair<std::size_t, std::size_t> VisibleRange() const;
    void PlaceSpacers(std::size_t first, std::size_t last);
    host::Object& Spacer(host::Ref<host::Object>& spacer, const char* name);
    void LeaveWindowed();
    bool Superseded(std::uint64_t listing) const { return latestListing != listing; }

    host::Ref<host::Object> itemPrototype;
    host::Ref<host::Object> emptyPlaceholder;
    ItemMethod initializeItemMethod;
    // Bumped by every List and Clear; each listing checks it after every
    // callback to see whether a callback listed again.
    std::uint64_t latestListing = 0;
    int nestedListings = 0;

    bool windowed = false;
    bool windowStopped = false;  // making an item failed
    std::vector<std::any> windowContents;
    SetContentMethod windowSetter;
    std::size_t windowFirst = 0;
    float rowHeight = 0;
    int windowColumns = 1;
    host::Ref<host::Object> spaceAbove;
    host::Ref<host::Object> spaceBelow;
};

}  // namespace ui
