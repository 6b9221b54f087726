#pragma once

// Scene wiring: on each answer button's object; set answerText (the
// option's label), button (the host::Button it listens to), statusImage
// (the status icon) and the three sprites neutralSprite, correctSprite and
// wrongSprite. It binds its own click handler when created (or, when the
// button is set later, before its first frame).

#include <cstdint>
#include <memory>
#include <string>

#include "host/core/Event.h"
#include "host/core/Ref.h"
#include "host/gui/Button.h"
#include "host/gui/Image.h"
#include "host/gui/Sprite.h"
#include "host/gui/TextGraphic.h"
#include "host/scene/Component.h"

namespace screens {

// One option of a multiple-choice question, with an icon that shows
// whether it was right or wrong.
class MultipleChoiceAnswerButton : public host::Component {
    HOST_COMPONENT(MultipleChoiceAnswerButton)

public:
    enum class Status : std::int32_t { Neutral = 0, Wrong = 1, Correct = 2 };

    static constexpr float SHAKE_SECONDS = 0.2f;
    static constexpr float SHAKE_STRENGTH = 0.7f;
    static constexpr int SHAKE_VIBRATO = 5;

    MultipleChoiceAnswerButton() = default;

    // Raised with `answer` when the button is clicked.
    host::Event<MultipleChoiceAnswerButton, std::string> OnSelected;
    std::string answer;
    host::Ref<host::TextGraphic> answerText;
    host::Ref<host::Button> button;
    host::Ref<host::Image> statusImage;
    std::shared_ptr<const host::Sprite> neutralSprite;
    std::shared_ptr<const host::Sprite> correctSprite;
    std::shared_ptr<const host::Sprite> wrongSprite;

    void SetAnswer(const std::string& value);
    // Wrong and Correct show their icon with a shake; anything else the
    // neutral icon, still.
    void SetStatus(Status status);
    void HandleClicked();

    void VisitRefs(host::RefVisitor& visit) override;

protected:
    void Awake() override;
    // Binds here too when the button was set only after creation.
    void Start() override;

private:
    void Bind(bool reportMissing);
    void Shake();

    // The button HandleClicked is bound to; not remapped in a copy, so a
    // copy binds its own button.
    host::Ref<host::Button> boundTo;
    host::Subscriptions clicked;
};

}  // namespace screens
