#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "host/core/Log.h"
#include "host/gui/Button.h"
#include "host/gui/Canvas.h"
#include "host/gui/CanvasGroup.h"
#include "host/gui/GuiSystem.h"
#include "host/gui/Image.h"
#include "host/gui/Label.h"
#include "host/gui/Renderer.h"
#include "host/scene/Scene.h"
#include "tests/support/Gui.h"

// A 400 x 800 pixel screen with one root canvas at scale factor 2 (200 x 400
// canvas units), fixed-width text metrics (a character is half its font size
// wide, a line 1.25 font sizes tall) and a renderer that keeps the last
// draw list.
struct GuiFixture : ::testing::Test {
    host::Scene scene;
    std::shared_ptr<host::NullRenderer> renderer = std::make_shared<host::NullRenderer>();
    host::Object* canvasObject = nullptr;
    host::Canvas* canvas = nullptr;

    GuiFixture() {
        scene.SetScreenSize({400, 800});
        host::GuiSystem::Of(scene).SetRenderer(renderer);
        canvasObject = &scene.CreateObject("Canvas");
        canvas = &canvasObject->AddComponent<host::Canvas>();
        canvas->SetScaleFactor(2);
    }

    host::GuiSystem& Gui() { return host::GuiSystem::Of(scene); }

    // A child rectangle pinned by its lower-left corner at `position` (canvas
    // units from the parent's lower-left corner).
    host::Object& Box(const std::string& name, host::Object* parent, host::Vector2 position,
                      host::Vector2 size) {
        return testsupport::PinnedBox(scene, name, parent != nullptr ? parent : canvasObject,
                                      position, size);
    }

    host::Image& ImageBox(const std::string& name, host::Object* parent, host::Vector2 position,
                          host::Vector2 size) {
        return Box(name, parent, position, size).AddComponent<host::Image>();
    }

    host::Button& ButtonBox(const std::string& name, host::Object* parent, host::Vector2 position,
                            host::Vector2 size) {
        host::Object& o = Box(name, parent, position, size);
        o.AddComponent<host::Image>();
        return o.AddComponent<host::Button>();
    }

    // A press and a release at a point in canvas units, a frame each.
    void Tap(host::Vector2 canvasPoint) { testsupport::Tap(scene, canvasPoint * 2); }
};
