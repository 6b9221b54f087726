#pragma once

#include "host/gui/RichText.h"
#include "host/gui/TextGraphic.h"

namespace host {

// A rich-text label: the small tag set of RichText.h in its text while
// RichText() is on (the default). Show text that comes from the pupil with
// SetRichText(false), or pass it through EscapeRichText when it is mixed
// with markup.
class Label final : public TextGraphic {
    HOST_COMPONENT(Label)

public:
    Label() : TextGraphic(true) {}
    void SetRichText(bool value) { SetRichTextFlag(value); }
};

}  // namespace host
