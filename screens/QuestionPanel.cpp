#include "screens/QuestionPanel.h"

#include "host/core/Log.h"
#include "host/gui/Canvas.h"
#include "host/gui/CanvasGroup.h"
#include "host/gui/GuiSystem.h"
#include "host/gui/Semantics.h"
#include "host/io/Resources.h"
#include "host/scene/RefVisitor.h"
#include "host/scene/Scene.h"
#include "host/tween/Tweens.h"
#include "screens/AnswerAreas.h"
#include "screens/ColorChildren.h"
#include "screens/Utils.h"

namespace screens {

namespace {

// The slides move a rectangle sideways from its resting place: both edge
// offsets are the resting ones plus (x, 0), so it keeps its size and its
// vertical place (a resting place of (0, 0) offsets is the usual one).
struct Sideways {
    host::Vector2 restMin, restMax;

    void Place(host::RectTransform& rect, float x) const {
        rect.SetOffsetMin({restMin.x + x, restMin.y});
        rect.SetOffsetMax({restMax.x + x, restMax.y});
    }

    host::Tween Slide(host::RectTransform& rect, float from, float to) const {
        const Sideways place = *this;
        return host::TweenValue(
                   rect, [from] { return from; }, [&rect, place](float x) { place.Place(rect, x); },
                   to, QuestionPanel::SLIDE_SECONDS)
            .SetEase(host::Ease::InSine);
    }
};

}  // namespace

void QuestionPanel::ColorChildren(const content::ThemeEntry& theme) {
    ColorThemeColorers(GetObject(), theme, true);
}

void QuestionPanel::ShowImage(const std::optional<std::string>& imagePath,
                              const std::string& description) {
    if (!imageContainer) {
        host::Log::Error(ToString() + ": no imageContainer to show a picture in");
        return;
    }
    auto* meaning = imageContainer->GetComponent<host::Semantics>();
    if (meaning == nullptr) meaning = &imageContainer->GetObject().AddComponent<host::Semantics>();
    meaning->role = host::Semantics::Role::Picture;
    meaning->description = description;
    if (!imagePath || imagePath->empty()) {
        host::Log::Warning(ToString() + ": a picture question without a picture path");
        imageContainer->Hide();
        return;
    }
    const auto resources = host::Resources::Current();
    if (!resources) {
        host::Log::Error(ToString() + ": no resources to load picture \"" + *imagePath + "\" from");
        imageContainer->Hide();
        return;
    }
    const std::string key = Utils::PictureKey(*imagePath);
    if (key.empty()) {
        host::Log::Warning(ToString() + ": picture path \"" + *imagePath + "\" names no picture");
        imageContainer->Hide();
        return;
    }
    auto texture = host::GuiSystem::Of(GetScene()).LoadPicture(*resources, key);
    if (!texture) {
        imageContainer->Hide();  // LoadPicture has told why
        return;
    }
    imageContainer->Show(std::move(texture));
}

void QuestionPanel::HideImage() {
    if (!imageContainer) {
        host::Log::Error(ToString() + ": no imageContainer to hide");
        return;
    }
    imageContainer->Hide();
}

void QuestionPanel::ShowArticle(const std::string& articleTitle, const std::string& articleText,
                                const std::string& articleSource) {
    if (!articleContainer) {
        host::Log::Error(ToString() + ": no articleContainer to show an article in");
        return;
    }
    articleContainer->Show(articleTitle, articleText, articleSource);
}

void QuestionPanel::HideArticle() {
    if (!articleContainer) {
        host::Log::Error(ToString() + ": no articleContainer to hide");
        return;
    }
    articleContainer->Hide();
}

void QuestionPanel::ShowAnswerArea(content::AnswerType type) {
    for (const AnswerArea& entry : AnswerAreas())
        if (const host::Ref<host::Object>& area = this->*entry.area)
            area->SetActive(entry.type == type);
}

void QuestionPanel::SwitchContentArea() {
    if (!contentArea) {
        host::Log::Error(ToString() + ": no contentArea to slide");
        return;
    }
    host::Object& area = *contentArea;
    host::RectTransform& rect = area.Transform();
    // Taken at the first switch, when nothing has moved it yet; a switch
    // during an earlier slide still knows where the area rests.
    if (!restingOffsets) restingOffsets = std::pair{rect.OffsetMin(), rect.OffsetMax()};
    const Sideways sideways{restingOffsets->first, restingOffsets->second};

    if (copy) copy->Destroy();
    host::Object& frozen = GetScene().Instantiate(area, area.Parent());
    copy = &frozen;

    // Neither the question coming in nor the one going takes a tap before
    // the slide has ended: a tap lands on what the pupil has seen.
    if (auto* group = frozen.GetComponent<host::CanvasGroup>()) group->SetBlocksRaycasts(false);
    host::CanvasGroup* group = area.GetComponent<host::CanvasGroup>();
    if (group != nullptr) group->SetBlocksRaycasts(false);

    const float width = ScreenWidthInCanvasUnits();
    sideways.Place(frozen.Transform(), 0);
    sideways.Place(rect, SLIDE_IN_FROM * width);
    host::Tween slideIn = sideways.Slide(rect, SLIDE_IN_FROM * width, 0);
    if (group != nullptr)
        slideIn.OnComplete(*this, [groupRef = host::Ref<host::CanvasGroup>(group)] {
            if (groupRef) groupRef->SetBlocksRaycasts(true);
        });
    // Out of sight it stays where it ended, switched off so that it is
    // neither drawn nor found by a tap or a scene dump.
    sideways.Slide(frozen.Transform(), 0, SLIDE_OUT_TO * width).OnComplete([&frozen] {
        frozen.SetActive(false);
    });
}

void QuestionPanel::ScrollContentToTop() {
    if (!contentScroll || !contentScroll->content) return;
    host::KillTweens(*contentScroll->content);
    contentScroll->SetVerticalNormalizedPosition(1);
}

float QuestionPanel::ScreenWidthInCanvasUnits() const {
    const float pixels = GetScene().ScreenSize().x;
    const host::Canvas* canvas = host::Canvas::Of(GetObject());
    const float scale = canvas != nullptr ? canvas->Transform().LocalScale().x : 1.0f;
    return scale > 0 ? pixels / scale : pixels;
}

void QuestionPanel::VisitRefs(host::RefVisitor& visit) {
    Panel::VisitRefs(visit);
    visit(chapterTitleText, questionIndexText, questionText, headerText, themeNavLister,
          imageContainer, articleContainer, contentArea, multipleChoiceArea, openAnswerArea,
          multipleChoiceGroup, multipleChoiceContinueButton, openAnswerField, openAnswerText,
          openAnswerContinueButton, contentScroll, copy, rightAnswerText, judgementRow,
          readAloudButton, judgementText, judgementIcon, multipleChoiceExplanationText,
          openExplanationText);
}

}  // namespace screens
