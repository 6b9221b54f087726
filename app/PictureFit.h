#pragma once

#include "host/core/Ref.h"
#include "host/gui/LayoutElement.h"
#include "screens/QuestionImageContainer.h"

namespace app {

// Keeps a question's picture within a height, so that the answer buttons
// and "Verder" stay on a phone screen under it. The container sizes itself
// from its width and the picture's aspect ratio; this narrows the width the
// row's layout gives it (`element`) where that would make it too tall, and
// sizes it again by the same rule.
class PictureFit : public host::Component {
    HOST_COMPONENT(PictureFit)

public:
    PictureFit() = default;

    host::Ref<screens::QuestionImageContainer> container;
    host::Ref<host::LayoutElement> element;
    float maxWidth = 0;
    float maxHeight = 0;

    void VisitRefs(host::RefVisitor& visit) override;

protected:
    void LateUpdate() override;
};

}  // namespace app
