#pragma once

namespace ui {

template <class T>
class GenericLister;

// Implemented by a component on each item of a GenericLister<T>. Initialize
// is told once, when the item is made, which lister owns it; ShowContent is
// told at every listing which record the item shows now. A ShowContent that
// cannot show its record throws (ListItemError); the lister drops the item.
template <class T>
class IListItem {
public:
    virtual ~IListItem() = default;
    virtual void Initialize(GenericLister<T>& lister) = 0;
    virtual void ShowContent(const T& item) = 0;
};

}  // namespace ui
