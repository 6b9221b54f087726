#pragma once

#include <memory>
#include <optional>
#include <string>

#include "host/core/Ref.h"
#include "host/gui/Button.h"
#include "host/gui/Image.h"
#include "host/gui/Outline.h"
#include "host/gui/TextGraphic.h"
#include "host/scene/Component.h"
#include "host/scene/Object.h"
#include "quiz/Day.h"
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
    // The palette role the name stands on: its theme colour stays readable there.
    std::uint8_t nameOn = host::PaletteColor::NO_ROLE;
    host::Ref<host::Button> button;
    host::Ref<host::Outline> outline;
    host::Ref<host::TextGraphic> numberText;
    // Optional: the quiz's last score on a badge in its result colour,
    // switched off while no result is stored.
    host::Ref<host::Object> scoreBadge;
    host::Ref<host::Image> scoreBadgeImage;
    host::Ref<host::TextGraphic> scoreBadgeText;
    // Optional, under the name: "3 van 7 beheerst" on a chapter tile; on the
    // "Oefen je fouten" tile, while nothing is due, when the next one is.
    host::Ref<host::TextGraphic> detailText;

    static constexpr const char* NOTHING_DUE = "Geen fouten om te oefenen";
    // "Geen fouten om te oefenen", and when the next one comes back.
    static std::string NothingDueText(std::optional<quiz::Day> next, quiz::Day today);

    // The nearest QuizController on this tile's object or above it.
    QuizController* Controller() const;

    void Initialize(ui::GenericLister<std::shared_ptr<quiz::Quiz>>& lister) override;
    void ShowContent(const std::shared_ptr<quiz::Quiz>& shown) override;
    void HandleClicked();
    // Clicks start the shown quiz (Initialize does this for a listed tile).
    void BindClick();

private:
    void ShowScoreBadge();
    void ShowMistakes(const content::ThemeEntry& theme);
    void ShowDetail(const std::optional<std::string>& text);

public:
    void VisitRefs(host::RefVisitor& visit) override;

private:
    host::Subscriptions clicked;
};

}  // namespace screens
