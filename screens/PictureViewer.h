#pragma once

// Scene wiring: on an object that stays active, drawn over the panels;
// `overlay` is its child that covers the screen, inactive at first, with
// `closeButton` over the whole of it and the `picture` Image inside.
// `backHook` (optional) is the question screen's back-key hook, held off
// while the picture shows and until the back key that closed it is
// released, so that the back key closes the picture and leaves the quiz
// alone.

#include "host/core/Event.h"
#include "host/core/Ref.h"
#include "host/gui/Button.h"
#include "host/gui/Image.h"
#include "host/gui/Sprite.h"
#include "host/scene/Component.h"
#include "screens/QuestionImageContainer.h"

namespace screens {

// A question's picture shown as large as the screen allows; a tap or the
// back key closes it.
class PictureViewer : public host::Component {
    HOST_COMPONENT(PictureViewer)

public:
    PictureViewer() = default;

    // Units kept free round the picture.
    float margin = 16;
    host::Ref<host::Object> overlay;
    host::Ref<host::Image> picture;
    host::Ref<host::Button> closeButton;
    host::Ref<host::Component> backHook;
    // Optional: a tap on `openButton` shows the picture of `source`.
    host::Ref<QuestionImageContainer> source;
    host::Ref<host::Button> openButton;

    // No sprite (or an empty one): nothing happens.
    void Show(std::shared_ptr<const host::Sprite> sprite);
    void Close();
    // The picture `source` shows now.
    void ShowSource();
    bool IsShowing() const { return overlay && overlay->ActiveSelf(); }

    void VisitRefs(host::RefVisitor& visit) override;

protected:
    void Awake() override;
    void Update() override;
    void LateUpdate() override;

private:
    host::Subscriptions closeClicked;
    host::Subscriptions openClicked;
};

}  // namespace screens
