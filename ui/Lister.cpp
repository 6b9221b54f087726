#include "ui/Lister.h"

#include <exception>

#include "host/core/Log.h"
#include "host/gui/Text.h"
#include "host/scene/RefVisitor.h"
#include "host/scene/Scene.h"

namespace ui {

namespace {
constexpr std::size_t INITIAL_ITEM_CAPACITY = 10;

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
      emptyPlaceholder(other.emptyPlaceholder) {
    items.reserve(INITIAL_ITEM_CAPACITY);
}

void Lister::VisitRefs(host::RefVisitor& visit) {
    CanvasScript::VisitRefs(visit);
    visit(items, itemPrototype, emptyPlaceholder);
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
    if (scope) SetVisibleItems(0, scope.Id());
}

bool Lister::SetVisibleItems(std::size_t amount, std::uint64_t listing) {
    if (items.size() > amount) {
        for (std::size_t i = items.size(); i-- > amount;) RemoveItem(i);
    } else {
        while (items.size() < amount)
            if (!AddItem(listing)) return false;
    }
    if (emptyPlaceholder) emptyPlaceholder->SetActive(amount == 0);
    return !Superseded(listing);
}

bool Lister::AddItem(std::uint64_t listing) {
    if (!itemPrototype) {
        host::Log::Error(ToString() + ": the item prototype is gone; cannot make items");
        return false;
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
        return false;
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
            return false;
        }
        if (Superseded(listing)) {
            clone.Destroy();
            return false;
        }
    }
    items.emplace_back(clone);
    return true;
}

void Lister::RemoveItem(std::size_t index) {
    if (index >= items.size()) return;
    host::Ref<host::Object> item = items[index];
    items.erase(items.begin() + std::ptrdiff_t(index));
    if (item) item->Destroy();
}

}  // namespace ui
