#pragma once

// Scene wiring: on the object that holds the answer buttons; set `buttons`
// to every MultipleChoiceAnswerButton in display order. It listens to them
// from its creation on (or, when set later, from before its first frame).

#include <string>
#include <string_view>
#include <vector>

#include "host/core/Event.h"
#include "host/core/Ref.h"
#include "host/scene/Component.h"
#include "screens/MultipleChoiceAnswerButton.h"

namespace screens {

// The answer buttons of a multiple-choice question.
class MultipleChoiceAnswersGroup : public host::Component {
    HOST_COMPONENT(MultipleChoiceAnswersGroup)

public:
    MultipleChoiceAnswersGroup() = default;

    // Raised with the clicked option's text.
    host::Event<MultipleChoiceAnswersGroup, std::string> OnAnswerSelected;
    std::vector<host::Ref<MultipleChoiceAnswerButton>> buttons;
    // The shown button of the option `answer`, if any.
    MultipleChoiceAnswerButton* ButtonShowing(const std::string& answer) const;

    // One option per button, in order, every status neutral; buttons beyond
    // the options are hidden, and options beyond the buttons get buttons of
    // their own, copies of the last one placed after it. The labels break
    // their long words as `language` does (host::TextGraphic::SetLanguage).
    void SetAnswerOptions(const std::vector<std::string>& answerOptions,
                          std::string_view language = {});
    // Every button, hidden ones too.
    void SetInteractable(bool interactable);
    // Clicks the option shown at `index` (0 first) as a tap would; false when
    // there is none.
    bool ClickOption(std::size_t index);
    // Marks the first button carrying exactly `answer`; none: nothing happens.
    void ShowAnswerStatus(const std::string& answer, bool isCorrect);

    void VisitRefs(host::RefVisitor& visit) override;

protected:
    void Awake() override;
    // Listens here too to buttons set only after creation.
    void Start() override;

private:
    void Listen();
    // Copies the last button until there are `count`; false when there is
    // none to copy.
    bool GrowTo(std::size_t count);
    void HandleAnswerSelected(std::string answer);
    // Logs the configuration error when button `index` is missing.
    MultipleChoiceAnswerButton* ButtonAt(std::size_t index) const;

    // The buttons listened to; not remapped in a copy, so a copy listens to
    // its own buttons.
    std::vector<host::Ref<MultipleChoiceAnswerButton>> listening;
    host::Subscriptions selected;
};

}  // namespace screens
