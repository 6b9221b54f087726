#pragma once

#include <cstddef>

#include "host/gui/DrawList.h"

namespace host {

// Where a frame's draw list goes: the SDL layer's window or off-screen
// surface. Set on GuiSystem; called in the frame's render step, after layout,
// with nothing in the scene changing while it runs.
class Renderer {
public:
    virtual ~Renderer() = default;
    virtual void Render(const DrawList& list) = 0;
};

// Draws nothing; keeps the last list (headless runs, tests).
class NullRenderer final : public Renderer {
public:
    void Render(const DrawList& list) override {
        last = list;
        ++frames;
    }

    const DrawList& LastList() const { return last; }
    std::size_t FrameCount() const { return frames; }

private:
    DrawList last;
    std::size_t frames = 0;
};

}  // namespace host
