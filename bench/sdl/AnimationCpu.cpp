// CPU of a 2-second animation in a window: the busy screen (BusyScreen.h)
// with every row sliding across and back, run by SdlHost::Step as the app's
// window loop does (paced to the display), against the same frames drawn
// back to back, as the loop did when it took the renderer's word for
// vertical sync. Prints the CPU time (user + system) per wall second and the
// frame rate of each, min and median over the rounds, pinned to one core.
// Goal: the paced loop at most 15% of a core at 60 frames a second.
//
// Without SDL_VIDEODRIVER set this uses SDL's offscreen driver: real windows
// without a display, drawn as a desktop without a GPU would be (EGL on
// Mesa's software OpenGL, which the host passes over for SDL's software
// renderer). Run under a real display (SDL_VIDEODRIVER=x11) to see a GPU.
//
//   bench_sdl_animation [rounds, default 5] [core, default 2]
#include <sched.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "BusyScreen.h"
#include "host/scene/Scene.h"
#include "host/sdl/SdlHost.h"
#include "host/tween/Tweens.h"

namespace {

constexpr float ANIMATION_SECONDS = 2.0f;

double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

struct Round {
    double cpuShare = 0;
    double fps = 0;
};

// Slides every row 200 units right and back; the scene needs frames until
// the tweens end.
void StartAnimation(host::Scene& scene) {
    for (std::size_t r = 0; r < scene.RootCount(); ++r)
        for (std::size_t i = 0; i < scene.Root(r).ChildCount(); ++i) {
            host::Object& row = scene.Root(r).Child(i);
            if (row.Name() != "Row") continue;
            host::RectTransform& rect = row.Transform();
            const host::Vector2 home = rect.AnchoredPosition();
            host::TweenAnchoredPosition(rect, {home.x + 200, home.y}, ANIMATION_SECONDS / 2)
                .OnComplete([&rect, home] {
                    host::TweenAnchoredPosition(rect, home, ANIMATION_SECONDS / 2);
                });
        }
}

template <class Loop>
Round Measure(host::sdl::SdlHost& host, host::Scene& scene, Loop loop) {
    StartAnimation(scene);
    const std::size_t frames = host.FramesDrawn();
    const double cpu = CpuSeconds();
    const auto start = std::chrono::steady_clock::now();
    while (scene.NeedsAnotherFrame()) loop();
    const double wall =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return {(CpuSeconds() - cpu) / wall, double(host.FramesDrawn() - frames) / wall};
}

struct Figures {
    double min = 0;
    double median = 0;
};

Figures Of(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return {values.front(), values[values.size() / 2]};
}

}  // namespace

int main(int argc, char** argv) {
    const int rounds = argc > 1 ? std::max(5, std::atoi(argv[1])) : 5;
    const int core = argc > 2 ? std::atoi(argv[2]) : 2;
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    cpu_set_t cpus;
    CPU_ZERO(&cpus);
    CPU_SET(core, &cpus);
    if (sched_setaffinity(0, sizeof cpus, &cpus) != 0) std::perror("sched_setaffinity");

    host::Scene scene;
    bench::BuildBusyScreen(scene);
    host::sdl::HostOptions options;
    options.title = "animation benchmark";
    auto host = host::sdl::SdlHost::Create(options);
    if (!host) return 1;
    host->Attach(scene);
    for (int i = 0; i < 10; ++i) host->Step(0.05);  // lays out, fills the caches

    std::vector<double> pacedCpu, pacedFps, eagerCpu, eagerFps;
    double clockSeconds = 0;
    for (int r = 0; r < rounds; ++r) {
        const Round paced = Measure(*host, scene, [&] { host->Step(0.05); });
        // Back to back, app time advancing by the wall clock as the loop does.
        auto last = std::chrono::steady_clock::now();
        const Round eager = Measure(*host, scene, [&] {
            const auto now = std::chrono::steady_clock::now();
            clockSeconds = std::chrono::duration<double>(now - last).count();
            last = now;
            host->RunFrame(clockSeconds);
        });
        pacedCpu.push_back(paced.cpuShare);
        pacedFps.push_back(paced.fps);
        eagerCpu.push_back(eager.cpuShare);
        eagerFps.push_back(eager.fps);
    }
    const Figures pc = Of(pacedCpu), pf = Of(pacedFps), ec = Of(eagerCpu), ef = Of(eagerFps);
    std::printf("renderer: %s (OpenGL: %s), video driver: %s, display period %.2f ms\n",
                host->RendererName().c_str(),
                host->OpenGlRenderer().empty() ? "none" : host->OpenGlRenderer().c_str(),
                host->VideoDriver().c_str(),
                std::chrono::duration<double, std::milli>(host->Pacer().Period()).count());
    std::printf("%d rounds of a %.0f s animation on core %d (min / median)\n", rounds,
                ANIMATION_SECONDS, core);
    std::printf("paced window loop:   %5.1f%% / %5.1f%% of a core, %5.1f / %5.1f frames/s\n",
                pc.min * 100, pc.median * 100, pf.min, pf.median);
    std::printf("frames back to back: %5.1f%% / %5.1f%% of a core, %5.1f / %5.1f frames/s\n",
                ec.min * 100, ec.median * 100, ef.min, ef.median);
    std::printf("ratio paced/back-to-back CPU: %.3f / %.3f (goal: paced <= 15%% at <= 60/s)\n",
                pc.min / ec.min, pc.median / ec.median);
    return 0;
}
