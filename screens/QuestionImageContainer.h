#pragma once

// Scene wiring: put it on the picture's own object inside the question's
// content area, under a parent layout that sets its width; it sets its own
// height. No fields need setting: `image` is made when a picture is shown.

#include <memory>

#include "host/core/Ref.h"
#include "host/gui/Image.h"
#include "host/gui/Texture.h"
#include "ui/CanvasScript.h"

namespace screens {

// The question's picture, as wide as the container and as high as the
// picture's aspect ratio makes it.
class QuestionImageContainer : public ui::CanvasScript {
    HOST_COMPONENT(QuestionImageContainer)

public:
    QuestionImageContainer() = default;

    // The picture graphic on this object; replaced by every Show.
    host::Ref<host::Image> image;
    // Optional: the small cue that a tap enlarges the picture, shown only
    // while there is a picture.
    host::Ref<host::Object> enlargeCue;

    // Replaces the picture at the end of this frame. No texture (or an
    // empty one) shows an empty picture area, with a warning.
    void Show(std::shared_ptr<const host::Texture> texture);
    // No picture, and a size setting of (0, 0). A Show of this frame still
    // puts its picture in at the end of the frame.
    void Hide();

    void VisitRefs(host::RefVisitor& visit) override;

private:
    // The current width of the container's rectangle.
    float IMAGE_WIDTH() const;
    void ShowRoutine(const std::shared_ptr<const host::Texture>& texture);
};

}  // namespace screens
