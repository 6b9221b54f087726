#pragma once

// Scene wiring: on the prototype tile of a ThemeResultItem's QuizLister.
// Set image, nameText, button, scoreText and resultCircle (the object that
// holds the score display); topCorner and topLine are optional decorations
// (the corner shows on the first listed tile, the line on every one).
// DynamicColorers below take the result colour, then the theme tile gives
// all but the ChapterResultColor ones the theme's colours.

#include <memory>

#include "host/core/Ref.h"
#include "host/gui/Button.h"
#include "host/gui/Image.h"
#include "host/gui/TextGraphic.h"
#include "host/scene/Component.h"
#include "host/scene/Object.h"
#include "quiz/Quiz.h"
#include "ui/IListItem.h"

namespace screens {

class ResultsOverviewPanelController;

// A quiz of the results overview with its last score; a click starts it again.
class QuizResultItem : public host::Component, public ui::IListItem<std::shared_ptr<quiz::Quiz>> {
    HOST_COMPONENT(QuizResultItem)

public:
    QuizResultItem() = default;

    std::shared_ptr<quiz::Quiz> quiz;
    host::Ref<host::Image> image;
    host::Ref<host::TextGraphic> nameText;
    host::Ref<host::Button> button;
    host::Ref<host::TextGraphic> scoreText;
    host::Ref<host::Object> topCorner;  // may be none
    host::Ref<host::Object> topLine;    // may be none
    host::Ref<host::Object> resultCircle;

    // The nearest ResultsOverviewPanelController on this tile or above it.
    ResultsOverviewPanelController* Controller() const;

    void Initialize(ui::GenericLister<std::shared_ptr<quiz::Quiz>>& lister) override;
    void ShowContent(const std::shared_ptr<quiz::Quiz>& shown) override;
    void HandleClicked();

    void VisitRefs(host::RefVisitor& visit) override;

private:
    host::Subscriptions clicked;
};

}  // namespace screens
