/*
 * Swaps the picture in two steps: Show marks the old graphic for destruction and leaves the new
 * one to ShowRoutine at the end of the frame. Hide keeps the graphic component and only takes away
 * its sprite, size and cue, so a later Show still finds it to destroy.
 */
#include "screens/QuestionImageContainer.h"

#include "host/core/Log.h"
#include "host/gui/Sprite.h"
#include "host/scene/RefVisitor.h"

namespace screens {

void QuestionImageContainer::Show(std::shared_ptr<const host::Texture> texture) {
    if (!texture || texture->Empty()) {
        host::Log::Warning(ToString() + ": no picture to show; the picture area stays empty");
        Hide();
        return;
    }
    if (image) image->Destroy();
    // The new graphic goes in once the old one is on its way out.
    RunAtEndOfFrame([this, texture = std::move(texture)] { ShowRoutine(texture); });
}

void QuestionImageContainer::ShowRoutine(const std::shared_ptr<const host::Texture>& texture) {
    image = &GetObject().AddComponent<host::Image>();
    image->SetSprite(host::Sprite::FromTexture(texture, {0.5f, 1.0f}));
    const float width = IMAGE_WIDTH();
    // The height follows from the width at the texture's own proportions: a container 600 wide and
    // a texture of 1200 by 800 give 600 / 1200 * 800 = 400.
    Transform().SetSizeDelta({width, width / float(texture->Width()) * float(texture->Height())});
    if (enlargeCue) enlargeCue->SetActive(true);
}

void QuestionImageContainer::Hide() {
    if (image) image->SetSprite(nullptr);
    Transform().SetSizeDelta({0, 0});
    if (enlargeCue) enlargeCue->SetActive(false);
}

float QuestionImageContainer::IMAGE_WIDTH() const {
    return Transform().Size().x;
}

void QuestionImageContainer::VisitRefs(host::RefVisitor& visit) {
    CanvasScript::VisitRefs(visit);
    visit(image, enlargeCue);
}

}  // namespace screens
