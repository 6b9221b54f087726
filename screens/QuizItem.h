#pragma once

#include <memory>

#include "host/core/Ref.h"
#include "host/gui/Button.h"
#include "host/gui/Image.h"
#include "host/gui/Outline.h"
#include "host/gui/TextGraphic.h"
#include "host/scene/Component.h"
#include "host/scene/Object.h"
#include "quiz/Quiz.h"
#include "ui/IListItem.h"

namespace screens {

class QuizController;

// A quiz tile: the quiz's name and chapter number in its theme's colour and
// its last score, if any; a click starts the quiz.
class QuizItem : public host::Component, public ui::IListItem<std::shared_ptr<quiz::Quiz>> {
    HOST_COMPONENT(QuizItem)

public:
    QuizItem() = default;

    std::shared_ptr<quiz::Quiz> quiz;
    host::Ref<host::Image> image;
    host::Ref<host::TextGraphic> nameText;
    host::Ref<host::Button> button;
    host::Ref<host::Outline> outline;
    host::Ref<host::TextGraphic> numberText;
    // Optional: the quiz's last score on a badge in its result colour,
    // switched off while no result is stored.
    host::Ref<host::Object> scoreBadge;
    host::Ref<host::Image> scoreBadgeImage;
    host::Ref<host::TextGraphic> scoreBadgeText;

    // The nearest QuizController on this tile's object or above it.
    QuizController* Controller() const;

    void Initialize(ui::GenericLister<std::shared_ptr<quiz::Quiz>>& lister) override;
    void ShowContent(const std::shared_ptr<quiz::Quiz>& shown) override;
    void HandleClicked();

private:
    void ShowScoreBadge();

public:
    void VisitRefs(host::RefVisitor& visit) override;

private:
    host::Subscriptions clicked;
};

}  // namespace screens
