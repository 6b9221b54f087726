#pragma once

#include "content/ThemeEntry.h"
#include "host/scene/Object.h"

namespace screens {

// Gives the theme's colour to every ThemeColor colourer on `root` and below,
// inactive objects included or not; the other colourers are left alone.
// The panels' ColorChildren operations are built on it.
void ColorThemeColorers(const host::Object& root, const content::ThemeEntry& theme,
                        bool includeInactive = true);

}  // namespace screens
