#pragma once

#include "app/ContentRoom.h"
#include "host/core/Ref.h"
#include "host/gui/LayoutElement.h"
#include "screens/QuestionImageContainer.h"

namespace app {

// Makes a question's picture as large as the screen leaves it: as wide as
// `maxWidth`, as tall as the room the other rows leave in the viewport
// (`room`), but never lower than `minHeight`, so that a short screen
// scrolls rather than shrinking the picture to nothing. The container sizes
// itself from its width and the picture's aspect ratio; this narrows the
// width the row's layout gives it (`element`) where that would make it too
// tall, and sizes it again by the same rule.
class PictureFit : public host::Component {
    HOST_COMPONENT(PictureFit)

public:
    PictureFit() = default;

    host::Ref<screens::QuestionImageContainer> container;
    host::Ref<host::LayoutElement> element;
    ContentRoom room;
    float maxWidth = 0;
    float minHeight = 0;

    void VisitRefs(host::RefVisitor& visit) override;

protected:
    void LateUpdate() override;
};

}  // namespace app
