#pragma once

#include <cstdint>
#include <optional>

#include "content/ThemeEntry.h"
#include "host/core/Ref.h"
#include "host/gui/Graphic.h"
#include "host/scene/Component.h"
#include "quiz/QuizResult.h"

namespace screens {

// Gives one graphic a theme colour, a light shade of it, or a result colour.
class DynamicColorer : public host::Component {
    HOST_COMPONENT(DynamicColorer)

public:
    enum class ColorName : std::int32_t {
        ThemeColor = 0,
        ChapterResultColor = 1,
        SecondaryThemeColor = 2,
    };

    // How far the secondary shade lies from the theme colour towards white.
    static constexpr float SECONDARY_BLEND = 0.9f;

    DynamicColorer() = default;

    ColorName colorName = ColorName::ThemeColor;
    host::Ref<host::Graphic> graphic;
    // Text on a colour of the palette: the colour is kept readable on that
    // role's colour (a theme's dark blue on the dark look's cards).
    std::uint8_t readableOn = host::PaletteColor::NO_ROLE;

    // ThemeColor takes the theme's colour, SecondaryThemeColor its shade;
    // ChapterResultColor keeps its colour.
    void SetThemeColor(const content::ThemeEntry& theme);
    // Any colourer takes the result's colour; without a result nothing changes.
    void SetResultColor(const std::optional<quiz::QuizResult>& result);

    void VisitRefs(host::RefVisitor& visit) override;

    // A result without a grade (the practice of mistakes): the result's
    // colourers take the theme's colour as the theme's do; secondary ones stay.
    void SetUngradedResultColor(const content::ThemeEntry& theme);

private:
    void Apply(host::Color color);
};

// The shade of `color` that SecondaryThemeColor takes.
host::Color SecondaryShade(host::Color color);

}  // namespace screens
