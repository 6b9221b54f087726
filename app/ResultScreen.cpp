#include "app/ResultScreen.h"

#include "app/PanelSetup.h"
#include "app/Style.h"
#include "app/ThemeScreen.h"
#include "screens/DynamicColorer.h"

namespace app {

namespace {

constexpr float DISC_SIZE = 210;
constexpr float DISC_TOP = 120;
// In NORDA the score sits above the disc's middle, over the grade word; the
// percentage editions move it to the middle.
constexpr float GRADE_SCORE_Y = 22;

void AddColorer(host::Graphic& graphic, screens::DynamicColorer::ColorName name) {
    auto& colorer = graphic.GetObject().AddComponent<screens::DynamicColorer>();
    colorer.colorName = name;
    colorer.graphic = &graphic;
}

}  // namespace

screens::ResultPanel& BuildResultScreen(UiBuilder& ui, host::Object& parent) {
    using ColorName = screens::DynamicColorer::ColorName;
    host::Object& object = ui.Fill(parent, "ResultPanel");
    auto& panel = object.AddComponent<screens::ResultPanel>();

    panel.chapterTitleText =
        &ui.AddText(ui.Band(object, "QuizTitle", 18, 48, style::MARGIN), "", style::TITLE_SIZE,
                    style::INK, host::TextAnchor::MiddleCenter, true);
    AddColorer(*panel.chapterTitleText, ColorName::ThemeColor);
    panel.themeNavLister = &AddThemeDots(ui, object, 76);

    host::Object& card = ui.Band(object, "ScoreCard", DISC_TOP - 16, DISC_SIZE + 32, style::MARGIN);
    ui.AddTile(card, style::CARD).SetRaycastTarget(false);

    host::Object& disc = ui.Box(card, "ScoreDisc", {DISC_SIZE, DISC_SIZE});
    disc.Transform().SetAnchors({0, 0.5f}, {0, 0.5f});
    disc.Transform().SetAnchoredPosition({24 + DISC_SIZE / 2, 0});
    AddColorer(ui.AddShape(disc, ui.GetSprites().circle, style::NEUTRAL_MARK),
               ColorName::ChapterResultColor);
    host::Object& score = ui.Box(disc, "Score", {DISC_SIZE, 90}, {0, GRADE_SCORE_Y});
    panel.scoreText = &ui.AddText(score, "", style::SCORE_SIZE, style::ACCENT_INK,
                                  host::TextAnchor::MiddleCenter, true);
    host::Object& word = ui.Box(disc, "GradeWord", {DISC_SIZE - 20, 40}, {0, -42});
    panel.scoreFlavourText = &ui.AddText(word, "", style::BODY_SIZE, style::ACCENT_INK,
                                         host::TextAnchor::MiddleCenter, true);

    host::Object& count = ui.Fill(card, "RightAnswers", 48 + DISC_SIZE, 0, 16, 0);
    panel.correctOutOfTotalText = &ui.AddText(count, "", style::TILE_TEXT_SIZE, style::INK,
                                              host::TextAnchor::MiddleCenter, true);
    panel.correctOutOfTotalText->SetLineSpacing(1.1f);

    host::Object& explanation =
        ui.Band(object, "Explanation", DISC_TOP + DISC_SIZE + 36, 300, style::MARGIN);
    ui.AddTile(explanation, style::CARD).SetRaycastTarget(false);
    // The pupil's name is part of this text: a plain label shows it as typed.
    panel.explanationText = &ui.Label(explanation, "Text", "", style::BODY_SIZE, style::INK,
                                      host::TextAnchor::UpperLeft, false, 20);
    panel.explanationText->Transform().SetOffsetMax({-20, -18});

    PreparePanel(object, panel);
    return panel;
}

}  // namespace app
