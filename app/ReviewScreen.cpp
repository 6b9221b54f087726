/*
 * Builds the review panel from three parts: a title column at the top, a scrolling list that is
 * placed below it, and a back button fixed to the bottom edge. The list gets one inactive card as
 * its template, whose texts and mark are handed to a ReviewItem. The title column has to exist
 * before the list, which takes its place from it.
 */
#include "app/ReviewScreen.h"

#include "app/PanelSetup.h"
#include "app/Style.h"
#include "screens/ReviewItem.h"
#include "screens/ReviewLister.h"
#include "ui/PlaceBelow.h"

namespace app {

namespace {

// Has to cover the back button's top edge, 16 + 72 = 88 from the bottom; the other 12 units are a
// gap.
constexpr float BACK_AREA = 100;  // below the list
constexpr float MARK_WIDTH = 76;
constexpr float MARK_HEIGHT = 40;

screens::ReviewLister& AddReviewTiles(UiBuilder& ui, host::Object& list) {
    host::Object& tile = list.CreateChild("ReviewTile");
    ui.AddTile(tile, style::CARD).SetRaycastTarget(false);
    // The right padding of 20 + 76 + 12 = 108 keeps every text row clear of the mark, which
    // reaches 92 units in from the right edge.
    ui.AddColumn(tile, 6, {20, 20 + MARK_WIDTH + 12, 16, 18});
    auto& item = tile.AddComponent<screens::ReviewItem>();
    // The item holds both colours because the mark is built neutral, before there is an answer to
    // judge.
    item.rightColor = style::RIGHT_MARK;
    item.wrongColor = style::WRONG_MARK;
    item.numberText = &ui.TextRow(tile, "Number", "", style::SMALL_SIZE, style::MUTED_INK);
    item.questionText = &ui.TextRow(tile, "Question", "", style::BODY_SIZE, style::INK,
                                    host::TextAnchor::UpperLeft, true);
    item.answerText = &ui.TextRow(tile, "Answer", "", style::BODY_SIZE, style::INK);
    item.rightAnswerText = &ui.TextRow(tile, "RightAnswer", "", style::BODY_SIZE,
                                       style::RIGHT_ANSWER_INK, host::TextAnchor::UpperLeft, true);
    item.explanationText = &ui.TextRow(tile, "Explanation", "", style::SMALL_SIZE, style::INK);

    host::Object& mark = ui.Box(tile, "Mark", {MARK_WIDTH, MARK_HEIGHT});
    UiBuilder::KeepOutOfLayout(mark);
    mark.Transform().SetAnchors({1, 1}, {1, 1});
    // From the card's top right corner to the mark's centre: -16 - 38 = -54 across and -16 - 20 =
    // -36 down, which leaves 16 units free on both sides. It stays in that corner however tall the
    // texts make the card.
    mark.Transform().SetAnchoredPosition({-16 - MARK_WIDTH / 2, -16 - MARK_HEIGHT / 2});
    item.markImage = &ui.AddTile(mark, style::NEUTRAL_MARK);
    item.markImage->SetRaycastTarget(false);
    item.markText = &ui.Label(mark, "MarkText", "", style::SMALL_SIZE, style::ACCENT_INK,
                              host::TextAnchor::MiddleCenter, true);

    tile.SetActive(false);
    return list.AddComponent<screens::ReviewLister>();
}

}  // namespace

ReviewScreen BuildReviewScreen(UiBuilder& ui, host::Object& parent) {
    ReviewScreen screen;
    host::Object& object = ui.Fill(parent, "ReviewPanel");
    auto& panel = object.AddComponent<screens::ReviewPanel>();
    screen.panel = &panel;

    host::Object& top = ui.TopColumn(object, "Top", 10, {style::MARGIN, style::MARGIN, 18, 14});
    panel.titleText = &ui.TextRow(top, "QuizTitle", "", style::TITLE_SIZE, style::INK,
                                  host::TextAnchor::MiddleCenter, true, 48);

    host::Object& list =
        ui.ScrollColumn(object, "Answers", style::SPACING,
                        {style::MARGIN, style::MARGIN, 8, style::MARGIN}, 0, BACK_AREA);
    host::Object& view = *list.Parent();
    // The title can wrap to more lines, so the top of the list follows the title column instead of
    // a fixed height.
    view.AddComponent<ui::PlaceBelow>().above = &top.Transform();
    ui.AddScrollCue(view, 8);
    panel.lister = &AddReviewTiles(ui, list);
    panel.scroll = view.GetComponent<host::ScrollRect>();

    host::Object& back = ui.Band(object, "BackButton", 0, style::BUTTON_HEIGHT, style::MARGIN);
    // Turns the band into one along the bottom edge, as wide as the panel less its margins. The
    // offsets come last because they set the final rectangle, from 16 to 88 units above the
    // bottom.
    back.Transform().SetAnchors({0, 0}, {1, 0});
    back.Transform().SetPivot({0.5f, 0});
    back.Transform().SetOffsetMin({style::MARGIN, 16});
    back.Transform().SetOffsetMax({-style::MARGIN, 16 + style::BUTTON_HEIGHT});
    screen.backButton =
        &ui.AddButton(back, "Terug", style::ACCENT, style::ACCENT_INK, style::BUTTON_TEXT_SIZE);
    PreparePanel(object, panel);
    return screen;
}

}  // namespace app
