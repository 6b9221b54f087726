#pragma once

#include "content/ThemeEntry.h"
#include "ui/GenericLister.h"

namespace screens {

// The list of theme records; its prototype decides the tile (ThemeItem,
// ThemeDot or a results-overview tile).
class ThemeLister : public ui::GenericLister<const content::ThemeEntry*> {
    HOST_COMPONENT(ThemeLister)

public:
    ThemeLister() = default;
};

}  // namespace screens
