// One frame of a busy screen without drawing: 2,000 objects under a canvas,
// 1,000 of them rich-text labels, in panels stacked by vertical layout
// groups, with 200 colour fades running. Two cases: a still frame (nothing
// layout-relevant changed, the common case) and a frame after one label's
// text changed (the whole layout resolves again).

#include <benchmark/benchmark.h>

#include <string>

#include "host/gui/Canvas.h"
#include "host/gui/GuiSystem.h"
#include "host/gui/GuiTweens.h"
#include "host/gui/Label.h"
#include "host/gui/LayoutGroup.h"
#include "host/scene/Scene.h"

using namespace host;

namespace {

constexpr float FRAME = 1.0f / 60.0f;

struct BusyScreen {
    Scene scene;
    Label* changing = nullptr;
    int objects = 0, labels = 0, fades = 0;

    BusyScreen() {
        scene.SetScreenSize({1080, 1920});
        Object& canvasObject = scene.CreateObject("Canvas");
        canvasObject.AddComponent<Canvas>();
        ++objects;
        // 40 panels of 50 objects: the panel, a header label and 12 tiles of a
        // tile, two labels and an icon, less one icon to make 2,000.
        for (int p = 0; p < 40; ++p) {
            Object& panel = canvasObject.CreateChild("Panel" + std::to_string(p));
            panel.Transform().SetAnchors({0, 0}, {1, 1});
            panel.Transform().SetSizeDelta({0, 0});
            panel.AddComponent<VerticalLayoutGroup>();
            AddLabel(panel, "Thema " + std::to_string(p));
            objects += 1;
            for (int t = 0; t < 12; ++t) {
                Object& tile = panel.CreateChild("Tile");
                ++objects;
                AddLabel(tile, "H" + std::to_string(t + 1) + " Hoofdstuk met een wat langere naam");
                if (labels < 1000) AddLabel(tile, "7 vragen");
                if (!(p == 39 && t == 11)) {
                    tile.CreateChild("Icon");
                    ++objects;
                }
            }
        }
        scene.RunFrames(2);  // awake, start, first layout
    }

    void AddLabel(Object& parent, std::string text) {
        Object& o = parent.CreateChild("Label");
        ++objects;
        Label& label = o.AddComponent<Label>();
        label.SetText(std::move(text));
        label.SetWordWrap(true);
        ++labels;
        if (changing == nullptr) changing = &label;
        if (fades < 200) {
            // Long enough to run through every iteration of the benchmark.
            TweenFade(label, 0.0f, 1.0e6f);
            ++fades;
        }
    }
};

void StillFrame(benchmark::State& state) {
    BusyScreen screen;
    for (auto _ : state) screen.scene.RunFrame(FRAME);
    state.counters["objects"] = screen.objects;
    state.counters["labels"] = screen.labels;
    state.counters["fades"] = screen.fades;
}
BENCHMARK(StillFrame)->Unit(benchmark::kMicrosecond);

void FrameAfterTextChange(benchmark::State& state) {
    BusyScreen screen;
    int n = 0;
    for (auto _ : state) {
        screen.changing->SetText("Thema " + std::to_string(n++));
        screen.scene.RunFrame(FRAME);
    }
}
BENCHMARK(FrameAfterTextChange)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
