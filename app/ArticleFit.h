#pragma once

#include "app/ContentRoom.h"
#include "host/core/Ref.h"
#include "host/scene/Component.h"

namespace app {

// Gives the article card the height the screen leaves under the question
// and above the answers (`room`): no taller than its text (`text`, the
// card's scrolling content, plus nothing), no lower than `minHeight`. A
// longer text scrolls inside the card.
class ArticleFit : public host::Component {
    HOST_COMPONENT(ArticleFit)

public:
    ArticleFit() = default;

    host::Ref<host::RectTransform> text;
    ContentRoom room;
    float minHeight = 0;

    void VisitRefs(host::RefVisitor& visit) override;

protected:
    void LateUpdate() override;
};

}  // namespace app
