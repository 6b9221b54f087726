#pragma once

// Scene wiring (object name "QuestionPanel", under a host::Canvas, below the
// QuestionController's object): set every field but `copy`.
// - chapterTitleText, questionIndexText, questionText, headerText: labels;
//   themeNavLister: a ThemeLister of ThemeDot tiles.
// - contentArea: the object that slides from one question to the next,
//   sideways from where it rests (its edge offsets at the first switch,
//   usually (0, 0)); it holds the question's content: the picture
//   (imageContainer), the article (articleContainer) and both answer areas.
// - one area per answer type (the list is in AnswerAreas), of which only
//   the question's own shows: multipleChoiceArea holds multipleChoiceGroup
//   and multipleChoiceContinueButton ("Verder"); openAnswerArea holds
//   openAnswerField, whose text label is openAnswerText, and
//   openAnswerContinueButton ("Verder").
// - DynamicColorers anywhere below take the question's theme colour.

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "content/AnswerType.h"
#include "content/ThemeEntry.h"
#include "host/core/Ref.h"
#include "host/gui/Button.h"
#include "host/gui/Image.h"
#include "host/gui/InputField.h"
#include "host/gui/ScrollRect.h"
#include "host/gui/TextGraphic.h"
#include "host/scene/Object.h"
#include "screens/MultipleChoiceAnswersGroup.h"
#include "screens/Panel.h"
#include "screens/QuestionArticleContainer.h"
#include "screens/QuestionImageContainer.h"
#include "screens/ThemeLister.h"

namespace screens {

// The question screen: the quiz title, "vraag {0} van {1}", the question,
// its picture or article, and the answer buttons or the answer field.
class QuestionPanel : public Panel {
    HOST_COMPONENT(QuestionPanel)

public:
    static constexpr float SLIDE_SECONDS = 0.2f;
    // Where the new question starts and the old one ends, in screen widths.
    static constexpr float SLIDE_IN_FROM = 5;
    static constexpr float SLIDE_OUT_TO = -2;

    QuestionPanel() = default;

    host::Ref<host::TextGraphic> chapterTitleText;
    host::Ref<host::TextGraphic> questionIndexText;
    host::Ref<host::TextGraphic> questionText;
    host::Ref<host::TextGraphic> headerText;
    host::Ref<ThemeLister> themeNavLister;
    host::Ref<QuestionImageContainer> imageContainer;
    host::Ref<QuestionArticleContainer> articleContainer;
    host::Ref<host::Object> contentArea;
    host::Ref<host::Object> multipleChoiceArea;
    host::Ref<host::Object> openAnswerArea;
    host::Ref<MultipleChoiceAnswersGroup> multipleChoiceGroup;
    host::Ref<host::Button> multipleChoiceContinueButton;
    host::Ref<host::InputField> openAnswerField;
    host::Ref<host::TextGraphic> openAnswerText;
    host::Ref<host::Button> openAnswerContinueButton;
    // Optional, in openAnswerArea: "Goed antwoord: ..." after a wrong typed
    // answer; hidden otherwise.
    host::Ref<host::TextGraphic> rightAnswerText;
    // Optional, in openAnswerArea: the judgement of a typed answer as a mark
    // (judgementIcon, showing rightMarkSprite or wrongMarkSprite) and words
    // (judgementText), both in judgementRow, which is hidden before an answer.
    host::Ref<host::Object> judgementRow;
    // Optional: "Lees voor", shown while reading aloud is on and possible.
    host::Ref<host::Button> readAloudButton;
    host::Ref<host::TextGraphic> judgementText;
    host::Ref<host::Image> judgementIcon;
    std::shared_ptr<const host::Sprite> rightMarkSprite;
    std::shared_ptr<const host::Sprite> wrongMarkSprite;
    // Optional, in each answer area below its feedback: "Uitleg: ..." after
    // any answer to a question with an explanation; hidden otherwise.
    host::Ref<host::TextGraphic> multipleChoiceExplanationText;
    host::Ref<host::TextGraphic> openExplanationText;
    // Optional: the scroll view of the content area, which each new
    // question opens at its top.
    host::Ref<host::ScrollRect> contentScroll;

    // Every ThemeColor colourer of the panel, hidden ones included.
    void ColorChildren(const content::ThemeEntry& theme);
    // The picture under the resource key of `imagePath`. No path, or no
    // picture under it: an empty picture area, with a warning. `description`
    // is what a screen reader says of it.
    void ShowImage(const std::optional<std::string>& imagePath,
                   const std::string& description = {});
    void HideImage();
    void ShowArticle(const std::string& articleTitle, const std::string& articleText,
                     const std::string& articleSource);
    void HideArticle();
    // Shows the answer area of `type` and hides every other one.
    void ShowAnswerArea(content::AnswerType type);
    // Freezes a copy of the content area as it shows now and slides it out
    // to the left while the content area slides in from the right. Call it
    // before the new question is filled in.
    void SwitchContentArea();
    // Shows the top of the content (and stops a scroll under way).
    void ScrollContentToTop();

    // The copy made by the last switch; none before the first.
    host::Object* Copy() const { return copy.Get(); }

    void VisitRefs(host::RefVisitor& visit) override;

private:
    // The screen's width in the units of the canvas above the panel.
    float ScreenWidthInCanvasUnits() const;

    host::Ref<host::Object> copy;
    // The content area's edge offsets at rest: (0, 0) in the usual scene.
    std::optional<std::pair<host::Vector2, host::Vector2>> restingOffsets;
};

}  // namespace screens
