#pragma once

#include <any>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "ui/IListItem.h"
#include "ui/Lister.h"

namespace ui {

// A lister of records of type T (a record pointer such as
// const content::ThemeEntry*, or a shared_ptr such as
// std::shared_ptr<quiz::Quiz> when the items must keep their record alive).
// Each item carries a component implementing IListItem<T>.
template <class T>
class GenericLister : public Lister {
    HOST_COMPONENT(GenericLister)

public:
    using Lister::List;

    void List(std::span<const T> contents) {
        // The records go into contents of their own, in order.
        std::vector<std::any> boxed(contents.begin(), contents.end());
        List(boxed,
             [this](host::Object& item, const std::any& content) { ShowContent(item, content); });
    }
    void List(const std::vector<T>& contents) { List(std::span<const T>(contents)); }
    // No list at all counts as an empty one.
    void List(const std::shared_ptr<std::vector<T>>& contents) {
        if (contents) {
            List(std::span<const T>(*contents));
        } else {
            List(std::span<const T>());
        }
    }
    void List(std::nullptr_t) { List(std::span<const T>()); }

protected:
    void Awake() override {
        Lister::Awake();
        // Installed after the base step, so items placed in the scene
        // (spawnItems off) are never passed to it.
        SetInitializeItemMethod([this](host::Object& item) { InitializeTile(item); });
    }

private:
    void InitializeTile(host::Object& item) {
        auto* listItem = item.GetComponent<IListItem<T>>();
        if (listItem == nullptr)
            throw ListItemError("item " + item.Name() +
                                " has no component implementing the list item interface");
        listItem->Initialize(*this);
    }

    void ShowContent(host::Object& item, const std::any& content) {
        auto* listItem = item.GetComponent<IListItem<T>>();
        if (listItem == nullptr)
            throw ListItemError("item " + item.Name() +
                                " has no component implementing the list item interface");
        const T* record = std::any_cast<T>(&content);
        if (record == nullptr) throw ListItemError("the content is not a record of this lister");
        listItem->ShowContent(*record);
    }
};

}  // namespace ui
