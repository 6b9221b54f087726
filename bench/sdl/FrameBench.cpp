// CPU time of one drawn frame of a busy screen (BusyScreen.h) with the
// software renderer, headless, at 540 x 960 and 1080 x 1920 pixels (the
// canvas scales by 1 and 2). Text and pictures are cached after the first
// frame, as in a running app; each iteration is a whole frame: input,
// update, layout, the draw list and every pixel of it.
#include <benchmark/benchmark.h>

#include "BusyScreen.h"
#include "host/scene/Scene.h"
#include "host/sdl/SdlHost.h"

namespace {

void BM_FrameSoftware(benchmark::State& state) {
    host::sdl::HostOptions options;
    options.headless = true;
    options.width = int(state.range(0));
    options.height = int(state.range(1));
    host::Scene scene;
    bench::BuildBusyScreen(scene);
    auto host = host::sdl::SdlHost::Create(options);
    if (!host) {
        state.SkipWithError("no headless host");
        return;
    }
    host->Attach(scene);
    host->RunFrames(3);
    for (auto _ : state) host->RunFrame(host::Scene::FIXED_STEP);
    state.counters["rasterised"] = double(host->Renderer().Texts().RasterizeCount());
}

}  // namespace

BENCHMARK(BM_FrameSoftware)->Args({540, 960})->Args({1080, 1920})->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
