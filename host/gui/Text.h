#pragma once

#include "host/gui/TextGraphic.h"

namespace host {

// A plain text label: its text is always shown as it stands, never as markup.
class Text final : public TextGraphic {
    HOST_COMPONENT(Text)

public:
    Text() : TextGraphic(false) {}
};

}  // namespace host
