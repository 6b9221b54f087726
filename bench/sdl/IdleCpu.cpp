// Idle CPU of a still screen: the busy screen (BusyScreen.h) in a window,
// first with on-demand frames (SdlHost::Step, which waits for events while
// nothing changes), then drawn every frame at 60 frames a second as a naive
// loop would. Prints the CPU time (user + system) per wall second of each
// phase and their ratio. Use a real display or Xvfb (xvfb-run); with the
// dummy driver SDL polls for events every millisecond.
//
//   bench_sdl_idle [seconds per phase, default 10] [software]
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "BusyScreen.h"
#include "host/scene/Scene.h"
#include "host/sdl/SdlHost.h"

namespace {

double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

struct Phase {
    double cpuShare = 0;
    std::size_t frames = 0;
};

template <class Body>
Phase Measure(host::sdl::SdlHost& host, double seconds, Body body) {
    const std::size_t frames = host.FramesDrawn();
    const double cpu = CpuSeconds();
    const auto start = std::chrono::steady_clock::now();
    const auto end = start + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                 std::chrono::duration<double>(seconds));
    while (std::chrono::steady_clock::now() < end) body(end);
    const double wall =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return {(CpuSeconds() - cpu) / wall, host.FramesDrawn() - frames};
}

}  // namespace

int main(int argc, char** argv) {
    const double seconds = argc > 1 ? std::atof(argv[1]) : 10.0;
    host::Scene scene;
    bench::BuildBusyScreen(scene);
    host::sdl::HostOptions options;
    options.title = "idle benchmark";
    options.software = argc > 2 && std::string(argv[2]) == "software";
    auto host = host::sdl::SdlHost::Create(options);
    if (!host) return 1;
    host->Attach(scene);
    // Settle: the first frames lay out and fill the caches.
    for (int i = 0; i < 10; ++i) host->Step(0.05);

    const Phase idle = Measure(*host, seconds, [&](auto end) {
        const double left =
            std::chrono::duration<double>(end - std::chrono::steady_clock::now()).count();
        host->Step(std::max(0.0, left));
    });
    const Phase busy = Measure(*host, seconds, [&](auto) {
        const auto frameStart = std::chrono::steady_clock::now();
        host->RunFrame(host::Scene::FIXED_STEP);
        std::this_thread::sleep_until(frameStart + std::chrono::microseconds(16667));
    });
    std::printf("renderer: %s, video driver: %s\n", host->RendererName().c_str(),
                host->VideoDriver().c_str());
    std::printf("on-demand, still screen: %.2f%% of a core, %zu frames in %.0f s\n",
                idle.cpuShare * 100, idle.frames, seconds);
    std::printf("every frame at 60/s:     %.2f%% of a core, %zu frames in %.0f s\n",
                busy.cpuShare * 100, busy.frames, seconds);
    std::printf("ratio idle/every-frame: %.4f\n", idle.cpuShare / busy.cpuShare);
    return 0;
}
