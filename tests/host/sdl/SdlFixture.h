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
        host::Object& o = scene.CreateObject(name, parent != nullptr ? parent : canvasObject);
        host::RectTransform& r = o.Transform();
        r.SetAnchors({0, 0}, {0, 0});
        r.SetPivot({0, 0});
        r.SetAnchoredPosition(position);
        r.SetSizeDelta(size);
        return o;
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

// A pixel as 0-255 channels, for readable failures.
struct Rgb {
    int r, g, b;
    bool operator==(const Rgb&) const = default;
};

inline Rgb PixelAt(const host::Texture& frame, int x, int y) {
    const std::size_t i = (std::size_t(y) * std::size_t(frame.Width()) + std::size_t(x)) * 4;
    const auto& p = frame.Pixels();
    return {p[i], p[i + 1], p[i + 2]};
}

inline std::ostream& operator<<(std::ostream& out, const Rgb& c) {
    return out << "(" << c.r << ", " << c.g << ", " << c.b << ")";
}

inline bool Near(Rgb a, Rgb b, int tolerance = 3) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

// Pixels darker than mid-grey in a window-pixel rectangle (x0 <= x < x1).
inline int DarkPixels(const host::Texture& frame, int x0, int y0, int x1, int y1) {
    int count = 0;
    for (int y = std::max(0, y0); y < std::min(frame.Height(), y1); ++y)
        for (int x = std::max(0, x0); x < std::min(frame.Width(), x1); ++x) {
            const Rgb c = PixelAt(frame, x, y);
            if (c.r + c.g + c.b < 3 * 128) ++count;
        }
    return count;
}
