#include "app/QuestionScreen.h"

#include <string>
#include <vector>

#include "app/PanelSetup.h"
#include "app/PictureFit.h"
#include "app/Style.h"
#include "app/ThemeScreen.h"
#include "host/gui/ContentSizeFitter.h"
#include "host/gui/InputField.h"
#include "host/gui/LayoutElement.h"
#include "screens/DynamicColorer.h"
#include "screens/MultipleChoiceAnswerButton.h"
#include "screens/MultipleChoiceAnswersGroup.h"
#include "screens/QuestionArticleContainer.h"
#include "screens/QuestionImageContainer.h"

namespace app {

namespace {

constexpr int ANSWER_BUTTONS = 4;  // no edition has more options
constexpr float CONTENT_TOP = 104;
// The tallest picture that leaves four answers and "Verder" on screen.
constexpr float PICTURE_MAX_HEIGHT = 170;
constexpr float ARTICLE_HEIGHT = 170;

void AddThemeColorer(host::Graphic& graphic) {
    auto& colorer = graphic.GetObject().AddComponent<screens::DynamicColorer>();
    colorer.graphic = &graphic;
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
                    host::Color color, bool bold = false) {
    host::Object& o = parent.CreateChild(name);
    return ui.AddText(o, "", size, color, host::TextAnchor::UpperLeft, bold);
}

host::Button& ContinueButton(UiBuilder& ui, host::Object& area) {
    host::Object& o = ui.Row(area, "ContinueButton", style::BUTTON_HEIGHT);
    host::Button& button =
        ui.AddButton(o, "Verder", style::ACCENT, style::ACCENT_INK, style::BUTTON_TEXT_SIZE);
    AddThemeColorer(*o.GetComponent<host::Image>());
    o.SetActive(false);
    return button;
}

screens::MultipleChoiceAnswerButton& AnswerButton(UiBuilder& ui, host::Object& group, int index) {
    host::Object& o = ui.Row(group, "Answer" + std::to_string(index + 1), style::ANSWER_HEIGHT);
    ui.AddTile(o, style::CARD);
    auto& answer = o.AddComponent<screens::MultipleChoiceAnswerButton>();
    answer.button = &o.AddComponent<host::Button>();
    answer.answerText =
        &ui.Label(o, "Text", "", style::BODY_SIZE, style::INK, host::TextAnchor::MiddleLeft, false);
    answer.answerText->Transform().SetOffsetMin({84, 0});
    answer.answerText->Transform().SetOffsetMax({-16, 0});
    host::Object& icon = ui.Box(o, "Status", {40, 40});
    icon.Transform().SetAnchors({0, 0.5f}, {0, 0.5f});
    icon.Transform().SetAnchoredPosition({42, 0});
    const Sprites& sprites = ui.GetSprites();
    answer.statusImage = &ui.AddShape(icon, sprites.neutralMark, host::Color::White());
    answer.neutralSprite = sprites.neutralMark;
    answer.correctSprite = sprites.rightMark;
    answer.wrongSprite = sprites.wrongMark;
    return answer;
}

void BuildMultipleChoiceArea(UiBuilder& ui, host::Object& column, screens::QuestionPanel& panel) {
    host::Object& area = FittedColumn(ui, column, "MultipleChoiceArea", style::SPACING);
    host::Object& groupObject = FittedColumn(ui, area, "Answers", 10);
    auto& group = groupObject.AddComponent<screens::MultipleChoiceAnswersGroup>();
    for (int i = 0; i < ANSWER_BUTTONS; ++i)
        group.buttons.push_back(&AnswerButton(ui, groupObject, i));
    panel.multipleChoiceArea = &area;
    panel.multipleChoiceGroup = &group;
    panel.multipleChoiceContinueButton = &ContinueButton(ui, area);
}

void BuildOpenAnswerArea(UiBuilder& ui, host::Object& column, screens::QuestionPanel& panel) {
    host::Object& area = FittedColumn(ui, column, "OpenAnswerArea", style::SPACING);
    host::Object& fieldObject = ui.Row(area, "AnswerField", style::FIELD_HEIGHT);
    ui.AddTile(fieldObject, style::CARD);
    auto& field = fieldObject.AddComponent<host::InputField>();
    field.characterLimit = 60;
    host::Text& text = ui.AddText(ui.Fill(fieldObject, "Text", 20, 0, 20, 0), "",
                                  style::TILE_TEXT_SIZE, style::INK);
    text.SetWordWrap(false);
    field.textComponent = &text;
    host::Text& hint =
        ui.AddText(ui.Fill(fieldObject, "Placeholder", 20, 0, 20, 0),
                   "Typ je antwoord en druk op Enter", style::BODY_SIZE, style::PLACEHOLDER);
    hint.SetStyle({false, true});
    hint.SetWordWrap(false);
    field.placeholder = &hint;
    host::Object& underline = ui.Fill(fieldObject, "Underline", 16, style::FIELD_HEIGHT - 4, 16, 0);
    AddThemeColorer(ui.AddTile(underline, style::ACCENT));
    underline.GetComponent<host::Image>()->SetRaycastTarget(false);
    panel.openAnswerArea = &area;
    panel.openAnswerField = &field;
    panel.openAnswerText = &text;
    panel.openAnswerContinueButton = &ContinueButton(ui, area);
}

// The article scrolls inside a card of its own, so that the answers stay on
// screen below even a long text.
void BuildArticle(UiBuilder& ui, host::Object& column, screens::QuestionPanel& panel) {
    host::Object& card = column.CreateChild("Article");
    card.Transform().SetSizeDelta({0, ARTICLE_HEIGHT});
    ui.AddTile(card, style::CARD);
    auto& article = card.AddComponent<screens::QuestionArticleContainer>();
    host::Object& text = ui.ScrollColumn(card, "Scroll", 6, {20, 20, 14, 14});
    article.articleTitle = &TextRow(ui, text, "Title", style::BODY_SIZE, style::INK, true);
    AddThemeColorer(*article.articleTitle);
    article.articleText = &TextRow(ui, text, "Text", style::SMALL_SIZE, style::INK);
    article.articleSource = &TextRow(ui, text, "Source", style::SMALL_SIZE, style::MUTED_INK);
    article.articleSource->SetStyle({false, true});
    panel.articleContainer = &article;
    card.SetActive(false);
}

// The picture, centred in a row as tall as the picture.
screens::QuestionImageContainer& BuildPicture(host::Object& column) {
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
    const float maxWidth = style::REFERENCE_WIDTH - 2 * style::MARGIN;
    auto& element = picture.AddComponent<host::LayoutElement>();
    element.preferredWidth = maxWidth;
    auto& container = picture.AddComponent<screens::QuestionImageContainer>();
    auto& fit = row.AddComponent<PictureFit>();
    fit.container = &container;
    fit.element = &element;
    fit.maxWidth = maxWidth;
    fit.maxHeight = PICTURE_MAX_HEIGHT;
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

    panel.chapterTitleText =
        &ui.AddText(ui.Band(object, "QuizTitle", 8, 40, style::MARGIN), "", style::HEADER_SIZE,
                    style::INK, host::TextAnchor::MiddleCenter, true);
    // The theme on the left and the position on the right of one line.
    host::Object& line = ui.Band(object, "Line", 50, 26, style::MARGIN);
    panel.headerText =
        &ui.AddText(line, "", style::SMALL_SIZE, style::INK, host::TextAnchor::MiddleLeft, true);
    AddThemeColorer(*panel.headerText);
    panel.questionIndexText = &ui.AddText(ui.Fill(line, "Position"), "", style::SMALL_SIZE,
                                          style::MUTED_INK, host::TextAnchor::MiddleRight);
    panel.themeNavLister = &AddThemeDots(ui, object, 80);

    // The content area slides; its rows scroll when a picture makes them tall.
    host::Object& content = ui.Fill(object, "ContentArea", 0, CONTENT_TOP, 0, 0);
    panel.contentArea = &content;
    host::Object& column =
        ui.ScrollColumn(content, "Scroll", 10, {style::MARGIN, style::MARGIN, 4, style::MARGIN});
    // Every row sizes itself (the picture from its aspect ratio, the others
    // to their content); the column only places them and sets their width.
    column.GetComponent<host::VerticalLayoutGroup>()->childControlHeight = false;

    host::Object& questionCard = FittedColumn(ui, column, "QuestionCard", 0, {20, 20, 18, 18});
    ui.AddTile(questionCard, style::CARD).SetRaycastTarget(false);
    panel.questionText =
        &TextRow(ui, questionCard, "QuestionText", style::BODY_SIZE, style::INK, true);

    panel.imageContainer = &BuildPicture(column);
    BuildArticle(ui, column, panel);
    BuildMultipleChoiceArea(ui, column, panel);
    BuildOpenAnswerArea(ui, column, panel);

    PreparePanel(object, panel);
    return screen;
}

}  // namespace app
