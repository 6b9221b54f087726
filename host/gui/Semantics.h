#pragma once

#include <string>

#include "host/scene/Component.h"

namespace host {

// What an assistive reader of the screen (the browser's copy of it) is told
// about an object beyond what it draws: that its label is a heading, or that
// it is a picture and what it shows. Objects without one are read as they
// are: labels as text, buttons and fields by their labels.
class Semantics final : public Component {
    HOST_COMPONENT(Semantics)

public:
    enum class Role { Heading, Picture };

    Semantics() = default;

    Role role = Role::Heading;
    // A picture's text alternative; empty: the picture is left out.
    std::string description;
};

}  // namespace host
