/*
 * Puts a sprite on the picture and activates the overlay, whose active state is the one record
 * that the viewer is open: Show and Close switch it, Update and LateUpdate read it. Show turns the
 * back-key hook off and a later Update turns it on again.
 */
#include "screens/PictureViewer.h"

#include <algorithm>
#include <cmath>

#include "host/scene/RefVisitor.h"
#include "host/scene/Scene.h"

namespace screens {

void PictureViewer::Awake() {
    Component::Awake();
    // The Empty() test keeps a second Awake from subscribing twice.
    if (closeButton && closeClicked.Empty())
        closeClicked += closeButton->OnClick.Subscribe(this, &PictureViewer::Close);
    if (openButton && openClicked.Empty())
        openClicked += openButton->OnClick.Subscribe(this, &PictureViewer::ShowSource);
}

void PictureViewer::Show(std::shared_ptr<const host::Sprite> sprite) {
    if (!sprite || !picture || !overlay || sprite->rect.width <= 0 || sprite->rect.height <= 0)
        return;
    picture->SetSprite(std::move(sprite));
    if (backHook) backHook->SetEnabled(false);
    overlay->SetActive(true);
}

void PictureViewer::ShowSource() {
    if (source && source->image) Show(source->image->GetSprite());
}

void PictureViewer::Close() {
    if (overlay) overlay->SetActive(false);
}

void PictureViewer::Update() {
    Component::Update();
    const bool back = GetScene().Input().IsKeyHeld(host::Key::Escape);
    if (IsShowing()) {
        if (back) Close();
        // Returning here leaves the hook off in the frame that closes the picture; a later frame
        // enables it once Escape is up.
        return;
    }
    if (backHook && !backHook->Enabled() && !back) backHook->SetEnabled(true);
}

void PictureViewer::LateUpdate() {
    Component::LateUpdate();
    if (!IsShowing() || !picture || !picture->GetSprite()) return;
    const host::Rect sprite = picture->GetSprite()->rect;
    const host::Vector2 room = overlay->Transform().Size() - host::Vector2{2 * margin, 2 * margin};
    if (room.x <= 0 || room.y <= 0) return;
    // The smaller ratio fits both sides and enlarges small pictures too: room of 768 x 568 and a
    // 400 x 200 sprite give min(1.92, 2.84), so 768 x 384.
    const float scale = std::min(room.x / sprite.width, room.y / sprite.height);
    const host::Vector2 size{sprite.width * scale, sprite.height * scale};
    host::RectTransform& rect = picture->Transform();
    // A settled picture is not resized again every frame.
    if ((rect.SizeDelta() - size).Length() > 0.01f) rect.SetSizeDelta(size);
}

void PictureViewer::VisitRefs(host::RefVisitor& visit) {
    Component::VisitRefs(visit);
    visit(overlay, picture, closeButton, backHook, source, openButton);
}

}  // namespace screens
