// A headless run to its first frame written: the demo scene built, SDL,
// fonts and the off-screen renderer started, one frame drawn and saved as
// PNG. Timed from outside by bench_sdl_cold_start.
#include <string>

#include "app/DemoScene.h"
#include "host/scene/Scene.h"
#include "host/sdl/SdlHost.h"

int main(int argc, char** argv) {
    const std::string file = argc > 1 ? argv[1] : "/tmp/bench-sdl-first-frame.png";
    host::Scene scene;
    app::BuildDemoScene(scene);
    host::sdl::HostOptions options;
    options.headless = true;
    auto host = host::sdl::SdlHost::Create(options);
    if (!host) return 1;
    host->Attach(scene);
    host->RunFrame(host::Scene::FIXED_STEP);
    return host->SaveScreenshot(file) ? 0 : 1;
}
