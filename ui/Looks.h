#pragma once

#include <array>
#include <cstdint>

#include "host/gui/Palette.h"

namespace ui {

// The roles of the app's colours, and their colour in the light and the dark
// look. Graphics take a role (ByRole), never the light value itself, so
// that GuiSystem::SetPalette(PaletteOf(dark)) repaints the whole screen.
enum class Role : std::uint8_t {
    Background,  // behind everything
    Card,        // tiles, cards, the answer field
    Ink,         // text on the background and on cards
    MutedInk,    // secondary text, chevrons
    Accent,      // buttons and badges with AccentInk on them
    AccentInk,
    AccentText,  // text in the accent's colour on a card ("Instellingen")
    Header,
    HeaderInk,
    Footer,
    Divider,  // lines, and grey buttons with Ink on them
    Field,    // the name field
    Dim,      // behind the dialog
    Placeholder,
    ScrollCue,
    RightInk,  // a typed answer judged right, "Goed", the right answer shown
    WrongInk,  // a typed answer judged wrong, "Fout", a warning
    FocusRing,
    ViewerBackground,
    Count
};

struct Look {
    Role role;
    host::Color light, dark;
};

// One row a role, in the enum's order. A role keeps its opacity in both.
inline constexpr std::array<Look, std::size_t(Role::Count)> LOOKS{{
    {Role::Background,
     {0.953f, 0.961f, 0.976f, 1},
     {0.071f, 0.086f, 0.114f, 1}},                                               // #F3F5F9 #12161D
    {Role::Card, {1, 1, 1, 1}, {0.122f, 0.149f, 0.192f, 1}},                     // #1F2631
    {Role::Ink, {0.110f, 0.133f, 0.180f, 1}, {0.914f, 0.929f, 0.953f, 1}},       // #1C222E #E9EDF3
    {Role::MutedInk, {0.357f, 0.392f, 0.455f, 1}, {0.663f, 0.698f, 0.753f, 1}},  // #5B6474 #A9B2C0
    {Role::Accent, {0.082f, 0.396f, 0.753f, 1}, {0.082f, 0.396f, 0.753f, 1}},    // #1565C0
    {Role::AccentInk, {1, 1, 1, 1}, {1, 1, 1, 1}},
    {Role::AccentText, {0.082f, 0.396f, 0.753f, 1}, {0.549f, 0.733f, 0.961f, 1}},  // #8CBBF5
    {Role::Header, {0.106f, 0.161f, 0.271f, 1}, {0.039f, 0.063f, 0.106f, 1}},  // #1B2945 #0A101B
    {Role::HeaderInk, {1, 1, 1, 1}, {1, 1, 1, 1}},
    {Role::Footer, {1, 1, 1, 1}, {0.102f, 0.125f, 0.165f, 1}},                  // #1A202A
    {Role::Divider, {0.855f, 0.875f, 0.910f, 1}, {0.227f, 0.263f, 0.322f, 1}},  // #DADFE8 #3A4352
    {Role::Field, {0.980f, 0.984f, 0.992f, 1}, {0.102f, 0.129f, 0.169f, 1}},    // #1A212B
    {Role::Dim, {0.05f, 0.07f, 0.12f, 0.55f}, {0, 0, 0, 0.55f}},
    {Role::Placeholder, {0.40f, 0.44f, 0.50f, 1}, {0.608f, 0.647f, 0.706f, 1}},  // #9BA5B4
    {Role::ScrollCue, {0.357f, 0.392f, 0.455f, 0.6f}, {0.663f, 0.698f, 0.753f, 0.6f}},
    {Role::RightInk, {0.12f, 0.42f, 0.13f, 1}, {0.490f, 0.831f, 0.529f, 1}},  // #1F6B21 #7DD487
    {Role::WrongInk, {0.72f, 0.07f, 0.07f, 1}, {1, 0.561f, 0.522f, 1}},       // #B81212 #FF8F85
    {Role::FocusRing, {0.0f, 0.29f, 0.73f, 1}, {0.549f, 0.733f, 0.961f, 1}},
    {Role::ViewerBackground, {0.05f, 0.07f, 0.12f, 0.92f}, {0.05f, 0.07f, 0.12f, 0.92f}},
}};

constexpr bool LooksInRoleOrder() {
    for (std::size_t i = 0; i < LOOKS.size(); ++i)
        if (std::size_t(LOOKS[i].role) != i || LOOKS[i].light.a != LOOKS[i].dark.a) return false;
    return true;
}
static_assert(LooksInRoleOrder(), "one row a role, in order, one opacity a role");

// A graphic's colour by role (the light value where no palette is set).
constexpr host::PaletteColor ByRole(Role role) {
    return host::PaletteColor::Role(std::uint8_t(role), LOOKS[std::size_t(role)].light);
}
// A content colour (a theme's) for text on a role's colour.
constexpr host::PaletteColor ReadableOn(host::Color content, Role background) {
    return host::PaletteColor::ReadableOn(content, std::uint8_t(background));
}
constexpr host::Color Light(Role role) {
    return LOOKS[std::size_t(role)].light;
}
constexpr host::Color Dark(Role role) {
    return LOOKS[std::size_t(role)].dark;
}

host::Palette PaletteOf(bool dark);

}  // namespace ui
