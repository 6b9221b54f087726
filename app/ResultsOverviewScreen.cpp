/*
 * Builds the results panel as nested templates: a list holds one theme tile, the tile holds a head
 * row and a quiz column, and that column holds one quiz row. The helpers run from the outside in,
 * each wiring the widgets it makes into an item component and returning the lister it puts on the
 * list it was given. The tile, its quiz column and the quiz row are left inactive with empty names
 * and scores, so nothing of them shows until other code fills and activates them.
 */
#include "app/ResultsOverviewScreen.h"

#include "app/PanelSetup.h"
#include "app/Style.h"
#include "host/gui/ContentSizeFitter.h"
#include "screens/DynamicColorer.h"
#include "screens/QuizLister.h"
#include "screens/QuizResultItem.h"
#include "screens/ThemeLister.h"
#include "screens/ThemeResultItem.h"

namespace app {

namespace {

using ColorName = screens::DynamicColorer::ColorName;

constexpr float QUIZ_ROW_HEIGHT = 72;
// Height of the score mark; ScoreDisc makes it 20 wider, so 72 by 52, and the labels beside it
// reserve their room from this same value.
constexpr float SCORE_DISC = 52;

// Text in the theme's colour stays readable on the role it stands on (the
// quiz rows' shade of the theme is the same in both looks).
void AddColorer(host::Graphic& graphic, ColorName name, ui::Role textOn = ui::Role::Count) {
    auto& colorer = graphic.GetObject().AddComponent<screens::DynamicColorer>();
    colorer.colorName = name;
    colorer.graphic = &graphic;
    // Role::Count stands for no role: readableOn then keeps its own default. Here only the theme
    // name passes a role, Card.
    if (textOn != ui::Role::Count) colorer.readableOn = std::uint8_t(textOn);
}

// The fitter sets the column's height to what its children need, so a theme tile gets taller when
// its quiz column is shown inside it.
host::Object& FittedColumn(UiBuilder& ui, host::Object& parent, const std::string& name,
                           float spacing) {
    host::Object& o = parent.CreateChild(name);
    ui.AddColumn(o, spacing);
    o.AddComponent<host::ContentSizeFitter>().verticalFit =
        host::ContentSizeFitter::Fit::PreferredSize;
    return o;
}

// A disc at the right end of a row holding a score.
host::Text& ScoreDisc(UiBuilder& ui, host::Object& row, host::Object*& discObject,
                      ColorName colour) {
    host::Object& disc = ui.Box(row, "ResultCircle", {SCORE_DISC + 20, SCORE_DISC});
    disc.Transform().SetAnchors({1, 0.5f}, {1, 0.5f});
    // Measured from the row's right edge to the centre of the disc: -(72 / 2) - 56 = -92, so the
    // disc covers 128 to 56 units from that edge. The 56 units left over hold the arrow in a
    // theme's head; quiz rows keep the same gap, which lines up the scores of both.
    disc.Transform().SetAnchoredPosition({-(SCORE_DISC + 20) / 2 - 56, 0});
    AddColorer(ui.AddTile(disc, style::NEUTRAL_MARK), colour);
    // The disc takes no taps itself, as it lies over a row that is a button.
    disc.GetComponent<host::Image>()->SetRaycastTarget(false);
    // The row sizes itself to its content; without this the layout would also place and count the
    // disc, undoing the position set above.
    UiBuilder::KeepOutOfLayout(disc);
    discObject = &disc;
    return ui.Label(disc, "Score", "", style::SMALL_SIZE, style::ACCENT_INK,
                    host::TextAnchor::MiddleCenter, true);
}

screens::QuizLister& AddQuizRows(UiBuilder& ui, host::Object& list) {
    // A long name wraps and makes its row taller.
    host::Object& row = ui.GrowingRow(list, "QuizResult", QUIZ_ROW_HEIGHT);
    auto& item = row.AddComponent<screens::QuizResultItem>();
    item.image = &ui.AddTile(row, style::CARD);
    AddColorer(*item.image, ColorName::SecondaryThemeColor);
    item.button = &row.AddComponent<host::Button>();

    // A hairline between quiz rows, and a band in the theme's colour over the
    // first row, where the list hangs from its theme.
    host::Object& line = ui.Band(row, "TopLine", 0, 1, 24);
    UiBuilder::KeepOutOfLayout(line);
    ui.AddShape(line, nullptr, style::DIVIDER);
    item.topLine = &line;
    host::Object& corner = ui.Band(row, "TopCorner", 0, 3, 14);
    UiBuilder::KeepOutOfLayout(corner);
    AddColorer(ui.AddShape(corner, nullptr, style::ACCENT), ColorName::ThemeColor);
    item.topCorner = &corner;

    // The right padding is 52 + 96 = 148, and the disc starts 128 from the edge, so a long name
    // wraps 20 units before it.
    item.nameText =
        &ui.RowLabel(row, {24, SCORE_DISC + 96, 12, 12}, style::SMALL_SIZE, style::INK, true);
    AddColorer(*item.nameText, ColorName::ThemeColor);

    // Receives the disc's object through the reference parameter, since ScoreDisc returns the
    // label inside it.
    host::Object* circle = nullptr;
    item.scoreText = &ScoreDisc(ui, row, circle, ColorName::ChapterResultColor);
    item.resultCircle = circle;
    row.SetActive(false);
    return list.AddComponent<screens::QuizLister>();
}

screens::ThemeLister& AddThemeResultTiles(UiBuilder& ui, host::Object& list) {
    host::Object& tile = FittedColumn(ui, list, "ThemeResult", 6);
    auto& item = tile.AddComponent<screens::ThemeResultItem>();

    host::Object& head = ui.GrowingRow(tile, "Theme", style::TILE_HEIGHT);
    ui.AddTile(head, style::CARD);
    item.button = &head.AddComponent<host::Button>();
    // The left padding is 28 + 52 = 80: the badge below is 40 wide and starts at 20, so it ends at
    // 60, 20 short of the name.
    item.nameText = &ui.RowLabel(head, {28 + style::BADGE_SIZE, SCORE_DISC + 96, 14, 14},
                                 style::TILE_TEXT_SIZE, style::INK, true);
    AddColorer(*item.nameText, ColorName::ThemeColor, ui::Role::Card);
    host::Object& badge = ui.Box(head, "Badge", {style::BADGE_SIZE - 12, style::BADGE_SIZE - 12});
    UiBuilder::KeepOutOfLayout(badge);
    badge.Transform().SetAnchors({0, 0.5f}, {0, 0.5f});
    badge.Transform().SetAnchoredPosition({20 + (style::BADGE_SIZE - 12) / 2, 0});
    item.image = &ui.AddShape(badge, ui.GetSprites().circle, style::ACCENT);
    AddColorer(*item.image, ColorName::ThemeColor);
    host::Object* disc = nullptr;
    item.scoreText = &ScoreDisc(ui, head, disc, ColorName::ThemeColor);

    host::Object& arrow = ui.Box(head, "Arrow", {28, 28});
    UiBuilder::KeepOutOfLayout(arrow);
    arrow.Transform().SetAnchors({1, 0.5f}, {1, 0.5f});
    // Centred 32 from the right edge and 28 wide, the arrow covers 46 to 18, clear of the disc
    // that ends at 56.
    arrow.Transform().SetAnchoredPosition({-32, 0});
    item.arrow = &ui.AddShape(arrow, ui.GetSprites().arrowDown, style::MUTED_INK);

    // No spacing, so the quiz rows join into one block with just their hairlines between them.
    host::Object& chapters = FittedColumn(ui, tile, "Quizzes", 0);
    auto& view = chapters.AddComponent<ui::VisibilityController>();
    view.mode = ui::AppearMode::NoTween;
    item.chaptersView = &view;
    item.quizLister = &AddQuizRows(ui, chapters);
    // A theme starts folded; its item reaches the quizzes through chaptersView and quizLister.
    chapters.SetActive(false);
    tile.SetActive(false);
    return list.AddComponent<screens::ThemeLister>();
}

}  // namespace

ResultsOverviewScreen BuildResultsOverviewScreen(UiBuilder& ui, host::Object& parent) {
    ResultsOverviewScreen screen;
    host::Object& object = ui.Fill(parent, "ResultsOverviewPanel");
    screen.panel = &object.AddComponent<screens::ResultsOverviewPanel>();
    ui.AddText(ui.Band(object, "Intro", 20, 44, style::MARGIN),
               "Tik op een thema voor je laatste scores.", style::BODY_SIZE, style::MUTED_INK);
    screen.panel->dueText =
        &ui.AddText(ui.Band(object, "Due", 60, 32, style::MARGIN), "", style::BODY_SIZE, style::INK,
                    host::TextAnchor::MiddleLeft, true);
    // Starts at 100, below the due line, which ends at 60 + 32 = 92.
    host::Object& list = ui.ScrollTiles(object, "ThemeResults",
                                        {style::MARGIN, style::MARGIN, 8, style::MARGIN}, 100, 0);
    ui.AddScrollCue(*list.Parent(), 8);
    screen.panel->lister = &AddThemeResultTiles(ui, list);
    screen.controller = &object.AddComponent<screens::ResultsOverviewPanelController>();
    PreparePanel(object, *screen.panel);
    return screen;
}

}  // namespace app
