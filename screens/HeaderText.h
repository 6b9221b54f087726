/*
 * Declares a singleton component that holds a reference to one label and changes its text through
 * Set, which needs `header` assigned.
 */
#pragma once

#include <string>

#include "host/core/Ref.h"
#include "host/gui/TextGraphic.h"
#include "ui/Singleton.h"

namespace screens {

// The scene's single header label.
class HeaderText : public ui::Singleton<HeaderText> {
    HOST_COMPONENT(HeaderText)

public:
    HeaderText() = default;

    host::Ref<host::TextGraphic> header;

    void Set(const std::string& text);

    void VisitRefs(host::RefVisitor& visit) override;
};

}  // namespace screens
