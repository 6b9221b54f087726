#include "app/ChapterScreen.h"

#include "app/PanelSetup.h"
#include "app/Style.h"
#include "app/ThemeScreen.h"
#include "host/gui/Outline.h"
#include "screens/DynamicColorer.h"
#include "screens/QuizItem.h"
#include "ui/PlaceBelow.h"
#include "ui/ShrinkToLines.h"

namespace app {

namespace {

constexpr float PRACTICE_AREA = 100;  // below the list
constexpr float SCORE_BADGE_WIDTH = 72;
constexpr float SCORE_BADGE_HEIGHT = 40;

// Text in the theme's colour stays readable on the role it stands on.
void AddThemeColorer(host::Graphic& graphic, ui::Role textOn = ui::Role::Count) {
    auto& colorer = graphic.GetObject().AddComponent<screens::DynamicColorer>();
    colorer.colorName = screens::DynamicColorer::ColorName::ThemeColor;
    colorer.graphic = &graphic;
    if (textOn != ui::Role::Count) colorer.readableOn = std::uint8_t(textOn);
}

// A quiz tile: the name (and under it a detail line), the number badge and
// the last score.
screens::QuizItem& QuizTile(UiBuilder& ui, host::Object& parent, const std::string& name) {
    // A long name wraps and makes its tile taller.
    host::Object& tile = ui.GrowingRow(parent, name, style::TILE_HEIGHT);
    ui.AddTile(tile, style::CARD);
    auto& item = tile.AddComponent<screens::QuizItem>();
    item.button = &tile.AddComponent<host::Button>();
    item.outline = &tile.AddComponent<host::Outline>();
    item.outline->SetEffectDistance({2, -2});

    // The name comes first, so it is the first text a reader (or a dump) finds.
    item.nameOn = std::uint8_t(ui::Role::Card);
    item.nameText = &ui.RowLabel(tile, {40 + style::BADGE_SIZE, 32 + SCORE_BADGE_WIDTH, 14, 14},
                                 style::BODY_SIZE, style::INK, true);
    host::Object& badge = ui.Box(tile, "Badge", {style::BADGE_SIZE, style::BADGE_SIZE});
    UiBuilder::KeepOutOfLayout(badge);
    badge.Transform().SetAnchors({0, 0.5f}, {0, 0.5f});
    badge.Transform().SetAnchoredPosition({20 + style::BADGE_SIZE / 2, 0});
    item.image = &ui.AddShape(badge, ui.GetSprites().circle, style::ACCENT);
    item.numberText = &ui.Label(badge, "Number", "", style::TILE_TEXT_SIZE, style::ACCENT_INK,
                                host::TextAnchor::MiddleCenter, true);

    // The last score at the right end, in its result colour.
    host::Object& score = ui.Box(tile, "ScoreBadge", {SCORE_BADGE_WIDTH, SCORE_BADGE_HEIGHT});
    UiBuilder::KeepOutOfLayout(score);
    score.Transform().SetAnchors({1, 0.5f}, {1, 0.5f});
    score.Transform().SetAnchoredPosition({-20 - SCORE_BADGE_WIDTH / 2, 0});
    item.scoreBadgeImage = &ui.AddTile(score, style::NEUTRAL_MARK);
    item.scoreBadgeImage->SetRaycastTarget(false);
    item.scoreBadgeText = &ui.Label(score, "Score", "", style::SMALL_SIZE, style::ACCENT_INK,
                                    host::TextAnchor::MiddleCenter, true);
    item.scoreBadge = &score;
    score.SetActive(false);

    // Below the name in the column, drawn after the badges.
    item.detailText = &ui.AddText(tile.CreateChild("Detail"), "", style::SMALL_SIZE,
                                  style::MUTED_INK, host::TextAnchor::MiddleLeft, false);
    item.detailText->GetObject().SetActive(false);
    return item;
}

screens::QuizLister& AddQuizTiles(UiBuilder& ui, host::Object& list) {
    QuizTile(ui, list, "QuizTile").GetObject().SetActive(false);
    return list.AddComponent<screens::QuizLister>();
}

}  // namespace

ChapterScreen BuildChapterScreen(UiBuilder& ui, host::Object& parent) {
    ChapterScreen screen;
    host::Object& holder = ui.Fill(parent, "Quizzes");
    screen.controller = &holder.AddComponent<screens::QuizController>();

    host::Object& object = ui.Fill(holder, "ChapterPanel");
    auto& panel = object.AddComponent<screens::ChapterPanel>();
    screen.panel = &panel;
    // The theme's name wraps and pushes the dots and the list down.
    host::Object& top = ui.TopColumn(object, "Top", 10, {style::MARGIN, style::MARGIN, 18, 14});
    panel.themeTitle = &ui.TextRow(top, "ThemeTitle", "", style::TITLE_SIZE, style::INK,
                                   host::TextAnchor::MiddleCenter, true, 48);
    AddThemeColorer(*panel.themeTitle, ui::Role::Background);
    panel.themeTitle->GetObject().AddComponent<ui::ShrinkToLines>().minFontSize =
        style::MIN_TEXT_SIZE;
    panel.themeNavLister = &AddThemeDots(ui, top);
    // "Oefen je fouten" above the chapters: what to repeat comes first.
    panel.mistakesItem = &QuizTile(ui, top, "MistakesTile");

    host::Object& list = ui.ScrollTiles(
        object, "QuizList", {style::MARGIN, style::MARGIN, 8, style::MARGIN}, 0, PRACTICE_AREA);
    host::Object& view = *list.Parent();
    view.AddComponent<ui::PlaceBelow>().above = &top.Transform();
    ui.AddScrollCue(view, 8);
    panel.lister = &AddQuizTiles(ui, list);

    host::Object& practice =
        ui.Band(object, "PracticeTestButton", 0, style::BUTTON_HEIGHT, style::MARGIN);
    practice.Transform().SetAnchors({0, 0}, {1, 0});
    practice.Transform().SetPivot({0.5f, 0});
    practice.Transform().SetOffsetMin({style::MARGIN, 16});
    practice.Transform().SetOffsetMax({-style::MARGIN, 16 + style::BUTTON_HEIGHT});
    screen.practiceTestButton = &ui.AddButton(practice, "Oefentoets", style::ACCENT,
                                              style::ACCENT_INK, style::BUTTON_TEXT_SIZE);
    AddThemeColorer(*practice.GetComponent<host::Image>());
    PreparePanel(object, panel);
    return screen;
}

}  // namespace app
