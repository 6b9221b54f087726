#include "app/QuestionScreen.h"

#include <string>
#include <vector>

#include "app/ArticleFit.h"
#include "app/PanelSetup.h"
#include "app/PictureFit.h"
#include "app/Style.h"
#include "app/ThemeScreen.h"
#include "host/gui/CanvasGroup.h"
#include "host/gui/ContentSizeFitter.h"
#include "host/gui/InputField.h"
#include "host/gui/LayoutElement.h"
#include "screens/DynamicColorer.h"
#include "screens/MultipleChoiceAnswerButton.h"
#include "screens/MultipleChoiceAnswersGroup.h"
#include "screens/QuestionArticleContainer.h"
#include "screens/QuestionImageContainer.h"
#include "ui/KeepTextWidth.h"
#include "ui/PlaceBelow.h"
#include "ui/ScrollCue.h"
#include "ui/ShrinkToLines.h"
#include "ui/SplitLayoutGroup.h"

namespace app {

namespace {

// Buttons made up front; a question with more options gets more.
constexpr int ANSWER_BUTTONS = 4;
constexpr float ROW_SPACING = 10;
// Below these a short screen scrolls the content instead of shrinking them.
constexpr float PICTURE_MIN_HEIGHT = 120;
constexpr float ARTICLE_MIN_HEIGHT = 200;
constexpr float ENLARGE_CUE_SIZE = 40;
// An answer's text starts right of its mark.
constexpr host::Padding ANSWER_PADDING{84, 16, 14, 14};

// Text in the theme's colour stays readable on the role it stands on.
void AddThemeColorer(host::Graphic& graphic, ui::Role textOn = ui::Role::Count) {
    auto& colorer = graphic.GetObject().AddComponent<screens::DynamicColorer>();
    colorer.graphic = &graphic;
    if (textOn != ui::Role::Count) colorer.readableOn = std::uint8_t(textOn);
}

// A column that is as tall as its rows (for the rows of the content area).
host::Object& FittedColumn(UiBuilder& ui, host::Object& parent, const std::string& name,
                           float spacing, host::Padding padding = {}) {
    host::Object& o = parent.CreateChild(name);
    ui.AddColumn(o, spacing, padding);
    o.AddComponent<host::ContentSizeFitter>().verticalFit =
        host::ContentSizeFitter::Fit::PreferredSize;
    return o;
}

// A label row as tall as its wrapped text.
host::Text& TextRow(UiBuilder& ui, host::Object& parent, const std::string& name, float size,
                    host::PaletteColor color, bool bold = false) {
    host::Object& o = parent.CreateChild(name);
    return ui.AddText(o, "", size, color, host::TextAnchor::UpperLeft, bold);
}

// "Verder" scrolls itself into view when it appears.
host::Button& ContinueButton(UiBuilder& ui, host::Object& area, host::ScrollRect& scroll) {
    host::Object& o = ui.Row(area, "ContinueButton", style::BUTTON_HEIGHT);
    host::Button& button =
        ui.AddButton(o, "Verder", style::ACCENT, style::ACCENT_INK, style::BUTTON_TEXT_SIZE);
    AddThemeColorer(*o.GetComponent<host::Image>());
    o.AddComponent<ui::ScrollIntoViewOnEnable>().scroll = &scroll;
    o.SetActive(false);
    return button;
}

// A long title or name takes a smaller font rather than a third line.
void ShrinkToTwoLines(host::TextGraphic& label) {
    label.GetObject().AddComponent<ui::ShrinkToLines>().minFontSize = style::MIN_TEXT_SIZE;
}

// A child that the parent's layout group leaves alone.
void KeepOutOfLayout(host::Object& object) {
    object.AddComponent<host::LayoutElement>().ignoreLayout = true;
}

// As tall as its wrapped text, and at least ANSWER_HEIGHT.
screens::MultipleChoiceAnswerButton& AnswerButton(UiBuilder& ui, host::Object& group, int index) {
    host::Object& o = group.CreateChild("Answer" + std::to_string(index + 1));
    o.AddComponent<host::LayoutElement>().minHeight = style::ANSWER_HEIGHT;
    auto& layout = ui.AddColumn(o, 0, ANSWER_PADDING);
    layout.childAlignment = host::TextAnchor::MiddleLeft;
    ui.AddTile(o, style::CARD);
    auto& answer = o.AddComponent<screens::MultipleChoiceAnswerButton>();
    answer.button = &o.AddComponent<host::Button>();
    answer.answerText = &ui.AddText(o.CreateChild("Text"), "", style::BODY_SIZE, style::INK,
                                    host::TextAnchor::MiddleLeft, false);
    host::Object& icon = ui.Box(o, "Status", {40, 40});
    KeepOutOfLayout(icon);
    icon.Transform().SetAnchors({0, 0.5f}, {0, 0.5f});
    icon.Transform().SetAnchoredPosition({42, 0});
    const Sprites& sprites = ui.GetSprites();
    answer.statusImage = &ui.AddShape(icon, sprites.neutralMark, host::Color::White());
    answer.neutralSprite = sprites.neutralMark;
    answer.correctSprite = sprites.rightMark;
    answer.wrongSprite = sprites.wrongMark;
    return answer;
}

// Below the feedback, after an answer to a question that has one: why.
host::Text& ExplanationRow(UiBuilder& ui, host::Object& area) {
    host::Text& text = ui.TextRow(area, "Explanation", "", style::BODY_SIZE, style::INK,
                                  host::TextAnchor::UpperLeft);
    text.GetObject().SetActive(false);
    return text;
}

void BuildMultipleChoiceArea(UiBuilder& ui, host::Object& column, screens::QuestionPanel& panel,
                             host::ScrollRect& scroll) {
    host::Object& area = FittedColumn(ui, column, "MultipleChoiceArea", ROW_SPACING);
    host::Object& groupObject = FittedColumn(ui, area, "Answers", 10);
    auto& group = groupObject.AddComponent<screens::MultipleChoiceAnswersGroup>();
    for (int i = 0; i < ANSWER_BUTTONS; ++i)
        group.buttons.push_back(&AnswerButton(ui, groupObject, i));
    panel.multipleChoiceArea = &area;
    panel.multipleChoiceGroup = &group;
    panel.multipleChoiceExplanationText = &ExplanationRow(ui, area);
    panel.multipleChoiceContinueButton = &ContinueButton(ui, area, scroll);
}

void BuildOpenAnswerArea(UiBuilder& ui, host::Object& column, screens::QuestionPanel& panel,
                         host::ScrollRect& scroll) {
    host::Object& area = FittedColumn(ui, column, "OpenAnswerArea", style::SPACING);
    // A long answer wraps and the field grows with it, so its end (and the
    // caret) stays in view.
    host::Object& fieldObject = ui.GrowingRow(area, "AnswerField", style::FIELD_HEIGHT);
    ui.AddTile(fieldObject, style::CARD);
    auto& field = fieldObject.AddComponent<host::InputField>();
    field.characterLimit = 60;
    host::Text& text =
        ui.RowLabel(fieldObject, {20, 20, 12, 14}, style::TILE_TEXT_SIZE, style::INK, false);
    text.GetObject().SetName("Text");
    field.textComponent = &text;
    // The hint fills the field at the usual size and keeps that size.
    host::Object& hintObject = ui.Fill(fieldObject, "Placeholder", 20, 0, 20, 0);
    UiBuilder::KeepOutOfLayout(hintObject);
    host::Text& hint = ui.AddText(hintObject, "Typ je antwoord en druk op Enter", style::BODY_SIZE,
                                  style::PLACEHOLDER);
    hint.SetStyle({false, true});
    hint.SetWordWrap(false);
    hint.SetMaxTextScale(1);
    field.placeholder = &hint;
    host::Object& underline = ui.Fill(fieldObject, "Underline", 16, 0, 16, 0);
    UiBuilder::KeepOutOfLayout(underline);
    underline.Transform().SetAnchors({0, 0}, {1, 0});
    underline.Transform().SetOffsetMax({-16, 4});
    AddThemeColorer(ui.AddTile(underline, style::ACCENT));
    underline.GetComponent<host::Image>()->SetRaycastTarget(false);
    // Under the field once judged: a mark and a word, never colour alone.
    host::Object& judgement = ui.GrowingRow(area, "Judgement", 36);
    host::Text& judgementText =
        ui.RowLabel(judgement, {44, 4, 0, 4}, style::BODY_SIZE, style::INK, true);
    host::Object& mark = ui.Box(judgement, "Mark", {32, 32});
    UiBuilder::KeepOutOfLayout(mark);
    mark.Transform().SetAnchors({0, 0.5f}, {0, 0.5f});
    mark.Transform().SetAnchoredPosition({16, 0});
    panel.judgementIcon = &ui.AddShape(mark, ui.GetSprites().rightMark, host::Color::White());
    panel.judgementIcon->SetRaycastTarget(false);
    panel.judgementText = &judgementText;
    panel.judgementRow = &judgement;
    panel.rightMarkSprite = ui.GetSprites().rightMark;
    panel.wrongMarkSprite = ui.GetSprites().wrongMark;
    judgement.SetActive(false);
    // Under the field, after a wrong answer: what would have been right.
    host::Text& rightAnswer =
        ui.TextRow(area, "RightAnswer", "", style::BODY_SIZE, style::RIGHT_ANSWER_INK,
                   host::TextAnchor::UpperLeft, true);
    rightAnswer.GetObject().SetActive(false);
    panel.openAnswerArea = &area;
    panel.openAnswerField = &field;
    panel.openAnswerText = &text;
    panel.rightAnswerText = &rightAnswer;
    panel.openExplanationText = &ExplanationRow(ui, area);
    panel.openAnswerContinueButton = &ContinueButton(ui, area, scroll);
}

// The article scrolls inside a card of its own, as tall as the screen leaves
// it, so that the answers stay on screen below even a long text.
void BuildArticle(UiBuilder& ui, host::Object& column, screens::QuestionPanel& panel,
                  const ContentRoom& room) {
    host::Object& card = column.CreateChild("Article");
    card.Transform().SetSizeDelta({0, ARTICLE_MIN_HEIGHT});
    ui.AddTile(card, style::CARD);
    auto& article = card.AddComponent<screens::QuestionArticleContainer>();
    host::Object& text = ui.ScrollColumn(card, "Scroll", 6, {20, 28, 14, 14});
    ui.AddScrollCue(*text.Parent(), 4);
    auto& fit = card.AddComponent<ArticleFit>();
    fit.text = &text.Transform();
    fit.room = room;
    fit.minHeight = ARTICLE_MIN_HEIGHT;
    article.articleTitle = &TextRow(ui, text, "Title", style::BODY_SIZE, style::INK, true);
    AddThemeColorer(*article.articleTitle, ui::Role::Card);
    article.articleText = &TextRow(ui, text, "Text", style::SMALL_SIZE, style::INK);
    article.articleSource = &TextRow(ui, text, "Source", style::SMALL_SIZE, style::MUTED_INK);
    article.articleSource->SetStyle({false, true});
    panel.articleContainer = &article;
    card.SetActive(false);
}

// The picture, centred in a row as tall as the picture; a tap on it shows
// it full screen.
screens::QuestionImageContainer& BuildPicture(UiBuilder& ui, host::Object& column,
                                              const ContentRoom& room) {
    host::Object& row = column.CreateChild("PictureRow");
    auto& layout = row.AddComponent<host::HorizontalLayoutGroup>();
    layout.childAlignment = host::TextAnchor::UpperCenter;
    layout.childControlWidth = true;
    layout.childForceExpandWidth = false;
    layout.childControlHeight = false;
    layout.childForceExpandHeight = false;
    row.AddComponent<host::ContentSizeFitter>().verticalFit =
        host::ContentSizeFitter::Fit::PreferredSize;
    host::Object& picture = row.CreateChild("Picture");
    picture.Transform().SetSizeDelta({0, 0});
    const float maxWidth = style::MAX_COLUMN_WIDTH;
    auto& element = picture.AddComponent<host::LayoutElement>();
    element.preferredWidth = maxWidth;
    auto& container = picture.AddComponent<screens::QuestionImageContainer>();
    picture.AddComponent<host::Button>();
    // A "+" on a dark disc in the corner: a tap makes the picture larger.
    host::Object& cue = ui.Box(picture, "EnlargeCue", {ENLARGE_CUE_SIZE, ENLARGE_CUE_SIZE});
    cue.Transform().SetAnchors({1, 0}, {1, 0});
    cue.Transform().SetAnchoredPosition({-ENLARGE_CUE_SIZE / 2 - 8, ENLARGE_CUE_SIZE / 2 + 8});
    ui.AddShape(cue, ui.GetSprites().circle, style::VIEWER_BACKGROUND).SetRaycastTarget(false);
    // Drawn, not a label: the picture's button keeps no text of its own.
    for (const host::Vector2 bar : {host::Vector2{20, 4}, host::Vector2{4, 20}})
        ui.AddShape(ui.Box(cue, "Bar", bar), nullptr, style::ACCENT_INK).SetRaycastTarget(false);
    cue.SetActive(false);
    container.enlargeCue = &cue;
    auto& fit = row.AddComponent<PictureFit>();
    fit.container = &container;
    fit.element = &element;
    fit.maxWidth = maxWidth;
    fit.minHeight = PICTURE_MIN_HEIGHT;
    fit.room = room;
    return container;
}

}  // namespace

QuestionScreen BuildQuestionScreen(UiBuilder& ui, host::Object& parent) {
    QuestionScreen screen;
    host::Object& holder = ui.Fill(parent, "Questions");
    screen.controller = &holder.AddComponent<screens::QuestionController>();

    host::Object& object = ui.Fill(holder, "QuestionPanel");
    auto& panel = object.AddComponent<screens::QuestionPanel>();
    screen.panel = &panel;

    // The quiz title, the theme and position line and the dots, each as tall
    // as its text (or dots) makes it; the content follows below them.
    host::Object& top = ui.TopColumn(object, "Top", 3, {style::MARGIN, style::MARGIN, 8, 6});
    panel.chapterTitleText = &ui.TextRow(top, "QuizTitle", "", style::HEADER_SIZE, style::INK,
                                         host::TextAnchor::MiddleCenter, true, 40);
    ShrinkToTwoLines(*panel.chapterTitleText);
    // The theme on the left and the position on the right of one line; a
    // long theme name wraps, the position never does.
    host::Object& line = top.CreateChild("Line");
    line.AddComponent<host::LayoutElement>().minHeight = 26;
    auto& lineLayout = line.AddComponent<host::HorizontalLayoutGroup>();
    lineLayout.spacing = 12;
    lineLayout.childControlWidth = true;
    lineLayout.childControlHeight = true;
    lineLayout.childForceExpandWidth = false;
    lineLayout.childForceExpandHeight = false;
    host::Object& theme = line.CreateChild("Theme");
    panel.headerText =
        &ui.AddText(theme, "", style::SMALL_SIZE, style::INK, host::TextAnchor::MiddleLeft, true);
    theme.AddComponent<host::LayoutElement>().flexibleWidth = 1;
    ShrinkToTwoLines(*panel.headerText);
    AddThemeColorer(*panel.headerText, ui::Role::Background);
    host::Object& position = line.CreateChild("Position");
    panel.questionIndexText = &ui.AddText(position, "", style::SMALL_SIZE, style::MUTED_INK,
                                          host::TextAnchor::MiddleRight);
    panel.questionIndexText->SetWordWrap(false);
    position.AddComponent<ui::KeepTextWidth>();
    panel.themeNavLister = &AddThemeDots(ui, top);

    // The content area slides; its rows scroll between the top and the footer.
    host::Object& below = ui.Fill(object, "ContentHolder");
    auto& place = below.AddComponent<ui::PlaceBelow>();
    place.above = &top.Transform();
    host::Object& content = ui.Fill(below, "ContentArea");
    content.AddComponent<host::CanvasGroup>();
    panel.contentArea = &content;
    host::Object& column =
        ui.ScrollColumn(content, "Scroll", ROW_SPACING, {style::MARGIN, style::MARGIN, 4, 12});
    host::Object& view = *column.Parent();
    auto& scroll = *view.GetComponent<host::ScrollRect>();
    panel.contentScroll = &scroll;
    // Every row sizes itself (the picture from its aspect ratio, the others
    // to their content); the column only places them and sets their width.
    column.GetComponent<host::VerticalLayoutGroup>()->childControlHeight = false;

    // The question (with its picture or article) and the answers: one above
    // the other, or side by side on a wide screen.
    host::Object& sidesObject = column.CreateChild("Sides");
    auto& sides = sidesObject.AddComponent<ui::SplitLayoutGroup>();
    sides.splitWidth = style::SPLIT_WIDTH - 2 * style::MARGIN;
    sides.spacing = ROW_SPACING;
    sides.gap = style::SPLIT_GAP;
    // The answers take the wider side: fewer lines each, all in view.
    sides.firstShare = 0.42f;
    sidesObject.AddComponent<host::ContentSizeFitter>().verticalFit =
        host::ContentSizeFitter::Fit::PreferredSize;
    host::Object& questionSide = FittedColumn(ui, sidesObject, "QuestionSide", ROW_SPACING);
    host::Object& answerSide = FittedColumn(ui, sidesObject, "AnswerSide", ROW_SPACING);
    for (host::Object* side : {&questionSide, &answerSide})
        side->GetComponent<host::VerticalLayoutGroup>()->childControlHeight = false;

    host::Object& questionCard =
        FittedColumn(ui, questionSide, "QuestionCard", 0, {20, 20, 18, 18});
    ui.AddTile(questionCard, style::CARD).SetRaycastTarget(false);
    panel.questionText =
        &TextRow(ui, questionCard, "QuestionText", style::BODY_SIZE, style::INK, true);
    // The speaker: reads the question and its options aloud.
    host::Object& speaker = ui.Row(column, "ReadAloudButton", style::BUTTON_HEIGHT);
    panel.readAloudButton = &ui.AddButton(speaker, "Lees voor", style::CARD, style::ACCENT_TEXT,
                                          style::BUTTON_TEXT_SIZE);
    panel.readAloudButton->AddPersistentClick(*screen.controller,
                                              &screens::QuestionController::ReadQuestionAloud);
    speaker.SetActive(false);

    ContentRoom room;
    room.viewport = &view.Transform();
    room.column = &column.Transform();
    room.spacing = style::SPACING;
    room.sides = &sides;
    room.side = &questionSide.Transform();
    panel.imageContainer = &BuildPicture(ui, questionSide, room);
    host::Object& pictureRow = *panel.imageContainer->GetObject().Parent();
    BuildArticle(ui, questionSide, panel, room);
    BuildMultipleChoiceArea(ui, answerSide, panel, scroll);
    BuildOpenAnswerArea(ui, answerSide, panel, scroll);
    // The picture and the article leave room for the answers and "Verder",
    // so that nothing moves when "Verder" appears.
    for (ContentRoom* fitRoom : {&pictureRow.GetComponent<PictureFit>()->room,
                                 &panel.articleContainer->GetComponent<ArticleFit>()->room})
        fitRoom->reserve = {&panel.multipleChoiceContinueButton->GetObject(),
                            &panel.openAnswerContinueButton->GetObject()};
    ui.AddScrollCue(view, 8);

    PreparePanel(object, panel);
    return screen;
}

}  // namespace app
