/*
 * Turns clicks on one option's button into OnSelected events, and draws the option's label and
 * status icon. Binding is tried in Awake and again in Start, since the button may be assigned
 * between the two, and just the second try reports a missing one. A click raises the text that
 * `answer` holds at that moment.
 */
#include "screens/MultipleChoiceAnswerButton.h"

#include "host/core/Log.h"
#include "host/scene/RefVisitor.h"
#include "host/tween/Tweens.h"

namespace screens {

void MultipleChoiceAnswerButton::Awake() {
    Component::Awake();
    Bind(false);
}

void MultipleChoiceAnswerButton::Start() {
    Component::Start();
    Bind(true);
}

void MultipleChoiceAnswerButton::Bind(bool reportMissing) {
    if (!button) {
        if (reportMissing) host::Log::Error(ToString() + ": no button to listen to");
        return;
    }
    // Start leaves here when Awake has already bound this button, so one click does not raise
    // OnSelected twice.
    if (boundTo == button) return;
    clicked += button->OnClick.Subscribe(this, &MultipleChoiceAnswerButton::HandleClicked);
    boundTo = button;
}

void MultipleChoiceAnswerButton::SetAnswer(const std::string& value) {
    // Stored before the label is checked: the group finds a button by this text, so an option
    // without a label can still be marked.
    answer = value;
    if (!answerText) {
        host::Log::Error(ToString() + ": no answerText to show the answer in");
        return;
    }
    answerText->SetText(answer);
}

void MultipleChoiceAnswerButton::SetStatus(Status status) {
    if (!statusImage) {
        host::Log::Error(ToString() + ": no statusImage to show the status with");
        return;
    }
    switch (status) {
        case Status::Wrong:
            statusImage->SetSprite(wrongSprite);
            Shake();
            return;
        case Status::Correct:
            statusImage->SetSprite(correctSprite);
            Shake();
            return;
        case Status::Neutral:
            break;
    }
    statusImage->SetSprite(neutralSprite);
}

// Needs a set statusImage; SetStatus checks that before calling.
void MultipleChoiceAnswerButton::Shake() {
    host::RectTransform& icon = statusImage->Transform();
    // A second shake starts from rest, not from wherever the first one is.
    host::KillTweens(icon);
    icon.SetLocalScale({1, 1, 1});
    host::ShakeScale(icon, SHAKE_SECONDS, {SHAKE_STRENGTH, SHAKE_STRENGTH, SHAKE_STRENGTH},
                     SHAKE_VIBRATO, 0, true)
        .OnComplete([&icon] {
            icon.SetLocalScale({1, 1, 1});
        });
}

void MultipleChoiceAnswerButton::HandleClicked() {
    OnSelected.Raise(answer);
}

void MultipleChoiceAnswerButton::VisitRefs(host::RefVisitor& visit) {
    Component::VisitRefs(visit);
    visit(answerText, button, statusImage);
}

}  // namespace screens
