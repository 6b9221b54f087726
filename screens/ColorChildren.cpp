/*
 * Searches an object's tree for colourers and filters them by `colorName` first, since
 * SetThemeColor alone would recolour the SecondaryThemeColor ones too.
 */
#include "screens/ColorChildren.h"

#include "screens/DynamicColorer.h"

namespace screens {

void ColorThemeColorers(const host::Object& root, const content::ThemeEntry& theme,
                        bool includeInactive) {
    for (DynamicColorer* colorer : root.GetComponentsInChildren<DynamicColorer>(includeInactive))
        if (colorer->colorName == DynamicColorer::ColorName::ThemeColor)
            colorer->SetThemeColor(theme);
}

}  // namespace screens
