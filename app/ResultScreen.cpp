#include "app/ResultScreen.h"

#include "app/PanelSetup.h"
#include "app/Style.h"
#include "app/ThemeScreen.h"
#include "host/gui/ContentSizeFitter.h"
#include "host/gui/ScrollRect.h"
#include "quiz/Editions.h"
#include "screens/DynamicColorer.h"
#include "ui/ScrollRectResetter.h"
#include "ui/ShrinkToLines.h"
#include "ui/SplitLayoutGroup.h"

namespace app {

namespace {

constexpr float DISC_SIZE = 184;
// The card is as tall as its text, the buttons follow right under it.
constexpr float EXPLANATION_MIN_HEIGHT = 76;

// Text in the theme's colour stays readable on the role it stands on.
void AddColorer(host::Graphic& graphic, screens::DynamicColorer::ColorName name,
                ui::Role textOn = ui::Role::Count) {
    auto& colorer = graphic.GetObject().AddComponent<screens::DynamicColorer>();
    colorer.colorName = name;
    colorer.graphic = &graphic;
    if (textOn != ui::Role::Count) colorer.readableOn = std::uint8_t(textOn);
}

}  // namespace

screens::ResultPanel& BuildResultScreen(UiBuilder& ui, host::Object& parent) {
    using ColorName = screens::DynamicColorer::ColorName;
    host::Object& object = ui.Fill(parent, "ResultPanel");
    auto& panel = object.AddComponent<screens::ResultPanel>();

    // One column that scrolls on a short screen: the title wraps and pushes
    // the dots, the score and the explanation down. On a wide screen the
    // score stands left of the explanation and the buttons.
    host::Object& scrolled =
        ui.ScrollColumn(object, "Scroll", 10, {style::MARGIN, style::MARGIN, 18, style::MARGIN});
    host::Object& view = *scrolled.Parent();
    ui.AddScrollCue(view, 8);
    // Every result opens at its top, whatever the last one was scrolled to.
    auto& resetter = view.AddComponent<ui::ScrollRectResetter>();
    resetter.scrollRect = view.GetComponent<host::ScrollRect>();
    host::Object& sidesObject = scrolled.CreateChild("Sides");
    auto& sides = sidesObject.AddComponent<ui::SplitLayoutGroup>();
    sides.splitWidth = style::SPLIT_WIDTH - 2 * style::MARGIN;
    sides.spacing = 10;
    sides.gap = style::SPLIT_GAP;
    const auto side = [&](const char* name) -> host::Object& {
        host::Object& o = sidesObject.CreateChild(name);
        ui.AddColumn(o, 10);
        o.AddComponent<host::ContentSizeFitter>().verticalFit =
            host::ContentSizeFitter::Fit::PreferredSize;
        return o;
    };
    host::Object& column = side("ScoreSide");
    host::Object& explanationSide = side("ExplanationSide");
    panel.chapterTitleText = &ui.TextRow(column, "QuizTitle", "", style::TITLE_SIZE, style::INK,
                                         host::TextAnchor::MiddleCenter, true, 48);
    AddColorer(*panel.chapterTitleText, ColorName::ThemeColor, ui::Role::Background);
    panel.chapterTitleText->GetObject().AddComponent<ui::ShrinkToLines>().minFontSize =
        style::MIN_TEXT_SIZE;
    panel.themeNavLister = &AddThemeDots(ui, column);
    // Above the score, so the pupil reads it before anything else; shown
    // only when the result could not be kept.
    panel.notSavedText =
        &ui.TextRow(column, "NotSaved", screens::ResultPanel::NOT_SAVED_TEXT, style::BODY_SIZE,
                    style::WRONG_INK, host::TextAnchor::MiddleCenter, true);
    panel.notSavedText->GetObject().SetActive(false);

    host::Object& card = ui.Row(column, "ScoreCard", DISC_SIZE + 32);
    ui.AddTile(card, style::CARD).SetRaycastTarget(false);

    host::Object& disc = ui.Box(card, "ScoreDisc", {DISC_SIZE, DISC_SIZE});
    disc.Transform().SetAnchors({0, 0.5f}, {0, 0.5f});
    disc.Transform().SetAnchoredPosition({24 + DISC_SIZE / 2, 0});
    AddColorer(ui.AddShape(disc, ui.GetSprites().circle, style::NEUTRAL_MARK),
               ColorName::ChapterResultColor);
    // Placed for grades, over the grade word; the result panel moves it for
    // an edition whose scores sit elsewhere.
    host::Object& score =
        ui.Box(disc, "Score", {DISC_SIZE, 90}, {0, quiz::GRADE_LAYOUT.resultScoreY});
    panel.scoreText = &ui.AddText(score, "", style::SCORE_SIZE, style::ACCENT_INK,
                                  host::TextAnchor::MiddleCenter, true);
    // The disc keeps its size: the score in it is large already.
    panel.scoreText->SetMaxTextScale(1);
    host::Object& word = ui.Box(disc, "GradeWord", {DISC_SIZE - 20, 40}, {0, -42});
    panel.scoreFlavourText = &ui.AddText(word, "", style::BODY_SIZE, style::ACCENT_INK,
                                         host::TextAnchor::MiddleCenter, true);
    panel.scoreFlavourText->SetMaxTextScale(style::BOXED_TEXT_MAX_SCALE);

    host::Object& count = ui.Fill(card, "RightAnswers", 48 + DISC_SIZE, 0, 16, 0);
    panel.correctOutOfTotalText = &ui.AddText(count, "", style::TILE_TEXT_SIZE, style::INK,
                                              host::TextAnchor::MiddleCenter, true);
    panel.correctOutOfTotalText->SetLineSpacing(1.1f);
    panel.correctOutOfTotalText->SetMaxTextScale(style::BOXED_TEXT_MAX_SCALE);

    // The pupil's name is part of this text: a plain label shows it as typed.
    host::Object& explanation =
        ui.GrowingRow(explanationSide, "Explanation", EXPLANATION_MIN_HEIGHT);
    ui.AddTile(explanation, style::CARD).SetRaycastTarget(false);
    panel.explanationText =
        &ui.AddText(ui.AddColumn(explanation, 0, {20, 20, 18, 18}).GetObject().CreateChild("Text"),
                    "", style::BODY_SIZE, style::INK);

    // What went wrong, and another go.
    host::Object& review = ui.Row(explanationSide, "ReviewButton", style::BUTTON_HEIGHT);
    panel.reviewButton = &ui.AddButton(review, "Bekijk je antwoorden", style::ACCENT,
                                       style::ACCENT_INK, style::BUTTON_TEXT_SIZE);
    host::Object& retry = ui.Row(explanationSide, "RetryButton", style::BUTTON_HEIGHT);
    panel.retryButton =
        &ui.AddButton(retry, "Opnieuw", style::DIVIDER, style::INK, style::BUTTON_TEXT_SIZE);

    PreparePanel(object, panel);
    return panel;
}

}  // namespace app
