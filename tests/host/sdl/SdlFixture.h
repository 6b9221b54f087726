#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "host/gui/Canvas.h"
#include "host/gui/GuiSystem.h"
#include "host/gui/Image.h"
#include "host/gui/Label.h"
#include "host/scene/Scene.h"
#include "host/sdl/SdlHost.h"
#include "tests/support/Gui.h"
#include "tests/support/Pixels.h"

// A headless host drawing a 200 x 200 pixel white screen, one root canvas at
// scale 1 (its reference size is the screen's), DejaVu Sans.
struct SdlFixture : ::testing::Test {
    host::Scene scene;
    std::unique_ptr<host::sdl::SdlHost> host;
    host::Object* canvasObject = nullptr;

    explicit SdlFixture(int width = 200, int height = 200, float referenceWidth = 200,
                        float referenceHeight = 200) {
        host::sdl::HostOptions options;
        options.headless = true;
        options.width = width;
        options.height = height;
        options.referenceWidth = referenceWidth;
        options.referenceHeight = referenceHeight;
        options.clearColor = host::Color::White();
        host = host::sdl::SdlHost::Create(options);
        if (!host) return;
        canvasObject = &scene.CreateObject("Canvas");
        canvasObject->AddComponent<host::Canvas>();
        host->Attach(scene);
    }

    void SetUp() override { ASSERT_TRUE(host) << "the headless host did not start"; }

    // A rectangle with its lower-left corner at `position` (canvas units, y
    // up, from the parent's lower-left corner).
    host::Object& Box(const std::string& name, host::Object* parent, host::Vector2 position,
                      host::Vector2 size) {
        return testsupport::PinnedBox(scene, name, parent != nullptr ? parent : canvasObject,
                                      position, size);
    }

    host::Image& ColorBox(const std::string& name, host::Object* parent, host::Vector2 position,
                          host::Vector2 size, host::Color color) {
        host::Image& image = Box(name, parent, position, size).AddComponent<host::Image>();
        image.SetColor(color);
        return image;
    }

    // Runs a frame and reads the pixels back.
    std::shared_ptr<const host::Texture> Frame() {
        host->RunFrame(host::Scene::FIXED_STEP);
        return host->Capture();
    }
};

// The sdl tests read pixels unqualified.
using testsupport::DarkPixels;
using testsupport::Near;
using testsupport::PixelAt;
using testsupport::Rgb;
