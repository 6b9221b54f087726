/*
 * Turns a theme or a quiz result into one colour for the graphic. The setters only decide which
 * colour applies, or that none does; what they choose goes through Apply, which adjusts it to stay
 * readable on readableOn before it is set.
 */
#include "screens/DynamicColorer.h"

#include "host/core/Log.h"
#include "host/scene/RefVisitor.h"

namespace screens {

host::Color SecondaryShade(host::Color color) {
    // Moves a channel nine tenths of the way to 1: 0.2 becomes 0.2 + 0.8 * 0.9 = 0.92. Alpha is
    // blended as well, so 0.5 becomes 0.95.
    const auto blend = [](float c) { return c + (1 - c) * DynamicColorer::SECONDARY_BLEND; };
    return {blend(color.r), blend(color.g), blend(color.b), blend(color.a)};
}

void DynamicColorer::SetThemeColor(const content::ThemeEntry& theme) {
    switch (colorName) {
        case ColorName::ThemeColor:
            Apply(theme.GetColor());
            return;
        case ColorName::SecondaryThemeColor:
            Apply(SecondaryShade(theme.GetColor()));
            return;
        case ColorName::ChapterResultColor:
            return;
    }
}

void DynamicColorer::SetUngradedResultColor(const content::ThemeEntry& theme) {
    if (colorName != ColorName::SecondaryThemeColor) Apply(theme.GetColor());
}

void DynamicColorer::SetResultColor(const std::optional<quiz::QuizResult>& result) {
    if (result) Apply(result->GetColor());
}

void DynamicColorer::Apply(host::Color color) {
    if (!graphic) {
        host::Log::Error(ToString() + ": no graphic to colour");
        return;
    }
    graphic->SetColor(host::PaletteColor::ReadableOn(color, readableOn));
}

void DynamicColorer::VisitRefs(host::RefVisitor& visit) {
    Component::VisitRefs(visit);
    visit(graphic);
}

}  // namespace screens
