/*
 * Keeps a row of answer buttons in step with a question's options and passes their selections on
 * as one event. SetAnswerOptions first grows the row where it is too short, then fills it and
 * hides the surplus. Statuses and look-ups go by option text, clicks by position among the shown
 * buttons. Loops that use ButtonAt stop at the first missing button, while ClickOption and
 * ButtonShowing pass over it.
 */
#include "screens/MultipleChoiceAnswersGroup.h"

#include <algorithm>

#include "host/core/Log.h"
#include "host/scene/RefVisitor.h"
#include "host/scene/Scene.h"

namespace screens {

void MultipleChoiceAnswersGroup::Awake() {
    Component::Awake();
    Listen();
}

void MultipleChoiceAnswersGroup::Start() {
    Component::Start();
    Listen();
}

// Runs from Awake, Start and GrowTo, so it must be repeatable: listening remembers the buttons
// already subscribed to, and without it one click would raise OnAnswerSelected several times.
void MultipleChoiceAnswersGroup::Listen() {
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        MultipleChoiceAnswerButton* button = ButtonAt(i);
        if (button == nullptr) return;
        const bool already = std::any_of(listening.begin(), listening.end(),
                                         [&](const auto& b) { return b.Get() == button; });
        if (already) continue;
        selected +=
            button->OnSelected.Subscribe(this, &MultipleChoiceAnswersGroup::HandleAnswerSelected);
        listening.emplace_back(button);
    }
}

void MultipleChoiceAnswersGroup::HandleAnswerSelected(std::string answer) {
    OnAnswerSelected.Raise(answer);
}

bool MultipleChoiceAnswersGroup::GrowTo(std::size_t count) {
    while (buttons.size() < count) {
        MultipleChoiceAnswerButton* last = buttons.empty() ? nullptr : buttons.back().Get();
        if (last == nullptr) {
            host::Log::Error(ToString() + ": no answer button to copy for option " +
                             std::to_string(buttons.size() + 1));
            return false;
        }
        // Each copy gets the same parent and is itself the model for the next one. With 4 buttons
        // and 6 options this adds Answer5 and Answer6.
        const host::Object& prototype = last->GetObject();
        host::Object& copy = GetScene().Instantiate(prototype, prototype.Parent());
        copy.SetName("Answer" + std::to_string(buttons.size() + 1));
        buttons.emplace_back(copy.GetComponent<MultipleChoiceAnswerButton>());
    }
    // Subscribes to the copies just added; their clicks would otherwise go unheard.
    Listen();
    return true;
}

void MultipleChoiceAnswersGroup::SetAnswerOptions(const std::vector<std::string>& answerOptions,
                                                  std::string_view language) {
    // When nothing can be copied, GrowTo has logged it and the loop still fills the buttons there
    // are, up to the first missing one.
    GrowTo(answerOptions.size());
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        MultipleChoiceAnswerButton* button = ButtonAt(i);
        if (button == nullptr) return;
        const bool used = i < answerOptions.size();
        button->GetObject().SetActive(used);
        button->SetStatus(MultipleChoiceAnswerButton::Status::Neutral);
        if (!used) continue;
        button->SetAnswer(answerOptions[i]);
        if (button->answerText) button->answerText->SetLanguage(std::string(language));
    }
}

void MultipleChoiceAnswersGroup::SetInteractable(bool interactable) {
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        MultipleChoiceAnswerButton* button = ButtonAt(i);
        if (button == nullptr) return;
        if (!button->button) {
            host::Log::Error(button->ToString() + ": no button to make interactable");
            return;
        }
        button->button->SetInteractable(interactable);
    }
}

bool MultipleChoiceAnswersGroup::ClickOption(std::size_t index) {
    std::size_t shown = 0;
    for (const host::Ref<MultipleChoiceAnswerButton>& option : buttons) {
        MultipleChoiceAnswerButton* button = option.Get();
        if (button == nullptr || !button->button || !button->GetObject().ActiveInHierarchy())
            continue;
        // Counts only the buttons that are shown: with the second of four hidden, index 1 clicks
        // the third. A locked button at that place ends the search with false, so the click never
        // moves on to the next option.
        if (shown++ != index) continue;
        if (!button->button->IsInteractable()) return false;
        button->button->Click();
        return true;
    }
    return false;
}

void MultipleChoiceAnswersGroup::ShowAnswerStatus(const std::string& answer, bool isCorrect) {
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        MultipleChoiceAnswerButton* button = ButtonAt(i);
        if (button == nullptr) return;
        if (button->answer == answer) {
            button->SetStatus(isCorrect ? MultipleChoiceAnswerButton::Status::Correct
                                        : MultipleChoiceAnswerButton::Status::Wrong);
            return;
        }
    }
}

MultipleChoiceAnswerButton* MultipleChoiceAnswersGroup::ButtonShowing(
    const std::string& answer) const {
    // A hidden button keeps the answer of an earlier question, so matching the text is not enough.
    for (const host::Ref<MultipleChoiceAnswerButton>& button : buttons)
        if (button && button->answer == answer && button->GetObject().ActiveInHierarchy())
            return button.Get();
    return nullptr;
}

MultipleChoiceAnswerButton* MultipleChoiceAnswersGroup::ButtonAt(std::size_t index) const {
    // The index must be below buttons.size(), as the vector does not check it here.
    MultipleChoiceAnswerButton* button = buttons[index].Get();
    if (button == nullptr)
        host::Log::Error(ToString() + ": answer button " + std::to_string(index) + " is missing");
    return button;
}

void MultipleChoiceAnswersGroup::VisitRefs(host::RefVisitor& visit) {
    Component::VisitRefs(visit);
    visit(buttons);
}

}  // namespace screens
