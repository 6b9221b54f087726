#pragma once

// Scene wiring: on the prototype tile of the overview's ThemeLister. Set
// quizLister (a QuizLister whose prototype carries a QuizResultItem),
// chaptersView (a VisibilityController on the part that unfolds, holding
// the quiz list), image, nameText, button, scoreText and arrow (the fold
// arrow, drawn pointing down at rotation 0).

#include "content/ThemeEntry.h"
#include "host/core/Ref.h"
#include "host/gui/Button.h"
#include "host/gui/Image.h"
#include "host/gui/TextGraphic.h"
#include "host/scene/Component.h"
#include "screens/QuizLister.h"
#include "ui/IListItem.h"
#include "ui/VisibilityController.h"

namespace screens {

// A theme of the results overview: its name and average score; a click
// unfolds or folds its quizzes with their last scores.
class ThemeResultItem : public host::Component, public ui::IListItem<const content::ThemeEntry*> {
    HOST_COMPONENT(ThemeResultItem)

public:
    // The arrow's rotation, counter-clockwise, while folded and unfolded.
    static constexpr float FOLDED_ARROW_DEGREES = 90;
    static constexpr float UNFOLDED_ARROW_DEGREES = 0;

    ThemeResultItem() = default;

    const content::ThemeEntry* theme = nullptr;
    host::Ref<QuizLister> quizLister;
    host::Ref<ui::VisibilityController> chaptersView;
    host::Ref<host::Image> image;
    host::Ref<host::TextGraphic> nameText;
    host::Ref<host::Button> button;
    host::Ref<host::TextGraphic> scoreText;
    host::Ref<host::Image> arrow;

    void Initialize(ui::GenericLister<const content::ThemeEntry*>& lister) override;
    void ShowContent(const content::ThemeEntry* const& shown) override;
    void HandleClicked();

    void VisitRefs(host::RefVisitor& visit) override;

protected:
    // Folded whenever it comes back; the arrow keeps its rotation.
    void OnDisable() override;

private:
    void TurnArrow();
    host::Subscriptions clicked;
};

}  // namespace screens
