/*
 * Checks how OpenGL renderer names are sorted into software and hardware, and that the host acts
 * on that choice. The second test creates a host on SDL's offscreen driver and branches on the
 * renderer name it reports, so it holds on machines with and without a GPU and is skipped where
 * OpenGL cannot start.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "host/core/Log.h"
#include "host/sdl/SdlHost.h"

namespace {

using host::sdl::IsSoftwareRasterizer;

TEST(RendererChoice, TellsSoftwareRasterizersFromGpus) {
    // The AMD name contains LLVM just as the llvmpipe one does, so that word alone must not
    // decide.
    const struct {
        const char* glRenderer;
        bool software;
    } cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"softpipe", true},
        {"Software Rasterizer", true},
        {"Google SwiftShader", true},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"NVIDIA GeForce RTX 3060/PCIe/SSE2", false},
        {"AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49, 6.1.0)", false},
        {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsSoftwareRasterizer(c.glRenderer), c.software) << c.glRenderer;
}

// SDL's offscreen video driver makes real windows without a display and
// draws them through EGL, so it shows the choice a desktop without a GPU
// makes.
struct OffscreenVideo {
    // Empty when the variable was not set, which the destructor must tell apart from an empty
    // value. It holds a copy, since a later setenv may invalidate the pointer getenv returned.
    std::optional<std::string> before;
    OffscreenVideo() {
        if (const char* value = std::getenv("SDL_VIDEODRIVER")) before = value;
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
    }
    ~OffscreenVideo() {
        if (before)
            setenv("SDL_VIDEODRIVER", before->c_str(), 1);
        else
            unsetenv("SDL_VIDEODRIVER");
    }
};

TEST(RendererChoice, SoftwareOpenGlGivesWayToSdlsSoftwareRenderer) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "Mesa's OpenGL keeps what it allocates past its unloading, which the leak "
                    "checker reports; the release suite runs this";
#endif
    // Declared before the host, so the driver is chosen before SDL starts and the old value
    // returns only after the host is destroyed.
    const OffscreenVideo offscreen;
    host::sdl::HostOptions options;
    options.width = 64;
    options.height = 64;
    host::LogCapture capture;
    const auto host = host::sdl::SdlHost::Create(options);
    if (!host || host->OpenGlRenderer().empty()) GTEST_SKIP() << "no OpenGL without a display here";
    if (IsSoftwareRasterizer(host->OpenGlRenderer())) {
        EXPECT_EQ(host->RendererName(), "software");
        EXPECT_TRUE(host->IsSoftware());
        // It claims vertical sync and never waits: frames are held by the host.
        EXPECT_FALSE(host->Pacer().TrustsVsync());
        const auto infos = capture.Messages(host::LogLevel::Info);
        // The switch to the software renderer is logged once, naming the OpenGL renderer that was
        // passed over.
        ASSERT_EQ(infos.size(), 1u);
        EXPECT_NE(infos[0].find(host->OpenGlRenderer()), std::string::npos) << infos[0];
    } else {
        EXPECT_NE(host->RendererName(), "software") << host->OpenGlRenderer();
    }
}

}  // namespace
