#pragma once

#include "host/core/Color.h"
#include "host/core/Vector2.h"
#include "ui/Looks.h"

// The look of the app in one place: colours, sizes and type. Sizes are canvas
// units on the 540 x 960 portrait reference canvas, which the platform layer
// scales to the window.
namespace app::style {

inline constexpr float REFERENCE_WIDTH = 540;
inline constexpr float REFERENCE_HEIGHT = 960;
// The canvas is REFERENCE_WIDTH wide on a portrait screen and
// REFERENCE_HEIGHT tall on a wider one, so a tablet or a laptop gets the
// phone's height in units and the rest as width; a short screen scales no
// smaller than the smallest phone's (360 pixels a REFERENCE_WIDTH) and
// scrolls what is left. The app's column takes the width (AppColumn).
inline constexpr float MIN_SCALE = 360.0f / REFERENCE_WIDTH;
inline constexpr float MAX_COLUMN_WIDTH = 1280;
// A screen's content splits into two sides from this width of its column:
// each side is then at least about a phone's width.
inline constexpr float SPLIT_WIDTH = 880;
inline constexpr float SPLIT_GAP = 32;

// Colours by role (ui/Looks.h: the light and the dark look of each); the
// light look is a calm light background, white cards and dark ink well
// above 7:1 on both.
inline constexpr host::PaletteColor BACKGROUND = ui::ByRole(ui::Role::Background);
inline constexpr host::PaletteColor CARD = ui::ByRole(ui::Role::Card);
inline constexpr host::PaletteColor INK = ui::ByRole(ui::Role::Ink);
inline constexpr host::PaletteColor MUTED_INK = ui::ByRole(ui::Role::MutedInk);
inline constexpr host::PaletteColor ACCENT = ui::ByRole(ui::Role::Accent);
inline constexpr host::PaletteColor ACCENT_INK = ui::ByRole(ui::Role::AccentInk);
inline constexpr host::PaletteColor ACCENT_TEXT = ui::ByRole(ui::Role::AccentText);
inline constexpr host::PaletteColor HEADER = ui::ByRole(ui::Role::Header);
inline constexpr host::PaletteColor HEADER_INK = ui::ByRole(ui::Role::HeaderInk);
inline constexpr host::PaletteColor FOOTER = ui::ByRole(ui::Role::Footer);
inline constexpr host::PaletteColor DIVIDER = ui::ByRole(ui::Role::Divider);
inline constexpr host::PaletteColor FIELD = ui::ByRole(ui::Role::Field);
inline constexpr host::PaletteColor DIM = ui::ByRole(ui::Role::Dim);
inline constexpr host::PaletteColor PLACEHOLDER = ui::ByRole(ui::Role::Placeholder);
inline constexpr host::PaletteColor SCROLL_CUE = ui::ByRole(ui::Role::ScrollCue);
inline constexpr host::PaletteColor VIEWER_BACKGROUND = ui::ByRole(ui::Role::ViewerBackground);
inline constexpr host::PaletteColor RIGHT_ANSWER_INK = ui::ByRole(ui::Role::RightInk);
inline constexpr host::PaletteColor WRONG_INK = ui::ByRole(ui::Role::WrongInk);
// Marks keep their colour in both looks (white or near-black text on them).
inline constexpr host::Color NEUTRAL_MARK{0.78f, 0.80f, 0.85f, 1};
inline constexpr host::Color RIGHT_MARK{0.275f, 0.502f, 0.165f, 1};  // #46802A
inline constexpr host::Color WRONG_MARK{0.80f, 0.10f, 0.10f, 1};

// Frame of the screen.
inline constexpr float HEADER_HEIGHT = 92;
inline constexpr float FOOTER_HEIGHT = 96;
// On a screen shorter than this (a phone on its side) the frame is lower.
inline constexpr float SHORT_SCREEN_HEIGHT = 900;
inline constexpr float SHORT_HEADER_HEIGHT = 64;
inline constexpr float SHORT_FOOTER_HEIGHT = 86;
inline constexpr float MARGIN = 24;   // left and right of the content
inline constexpr float SPACING = 14;  // between tiles
// Lists of tiles take a second column where each holds a tile this wide: a
// name of a line beside its badge and score (a laptop, a phone on its side;
// a tablet held upright keeps one column of wide tiles).
inline constexpr float MIN_TILE_WIDTH = 440;
inline constexpr int MAX_TILE_COLUMNS = 2;

// Touch targets stay at 72 units or more: 48 CSS pixels on the smallest
// phone (360 pixels for REFERENCE_WIDTH).
inline constexpr float TILE_HEIGHT = 92;
inline constexpr float BUTTON_HEIGHT = 72;
inline constexpr float FIELD_HEIGHT = 72;
inline constexpr float FOOTER_BUTTON_HEIGHT = 72;
inline constexpr float ANSWER_HEIGHT = 76;
inline constexpr float DOT_SIZE = 18;
inline constexpr float MIN_DOT_SIZE = 10;
inline constexpr float BADGE_SIZE = 52;

// Corners: texture pixels of the rounded-rectangle sprite at two texture
// pixels per unit, so 14 units on the screen, sharp on dense displays.
inline constexpr int CORNER_PIXELS = 28;
inline constexpr float SPRITE_PIXELS_PER_UNIT = 2;

// Type, in canvas units.
inline constexpr float TITLE_SIZE = 34;
inline constexpr float HEADER_SIZE = 30;
inline constexpr float TILE_TEXT_SIZE = 26;
inline constexpr float BODY_SIZE = 24;
inline constexpr float SMALL_SIZE = 20;
// A label in a box of fixed height (header, footer, buttons) takes at most
// this much of the pupil's text size; text in rows that grow takes all of it.
inline constexpr float BOXED_TEXT_MAX_SCALE = 1.25f;
// The least a long title shrinks to before it takes a third line.
inline constexpr float MIN_TEXT_SIZE = 16;
inline constexpr float BUTTON_TEXT_SIZE = 26;
inline constexpr float SCORE_SIZE = 72;

// Panels fade in and out.
inline constexpr float PANEL_FADE_SECONDS = 0.2f;

}  // namespace app::style
