// One frame of a scene the size of a busy screen, without drawing: 2,000
// objects, 1,000 of them carrying a label, 200 tweens running. The label is a
// stand-in with a label's per-frame work (none in Update; a colour and a text
// it keeps), so the figure measures the engine's own frame cost: the walk
// over the tree, the lifecycle calls, the tweens, and a layout pass that
// resolves every rectangle's world placement as a drawing pass would.

#include <benchmark/benchmark.h>

#include <string>

#include "host/scene/Scene.h"
#include "host/tween/Tweens.h"

using namespace host;

namespace {

class StandInLabel : public Component {
    HOST_COMPONENT(StandInLabel)
public:
    std::string text;
    Color color = Color::Black();
    float fontSize = 14;
};

// A component with a per-frame step, as list tiles and hooks have.
class Ticker : public Component {
    HOST_COMPONENT(Ticker)
public:
    int ticks = 0;

protected:
    void Update() override { ++ticks; }
};

struct BusyScene {
    Scene scene;
    std::vector<RectTransform*> rects;
    float sink = 0;

    BusyScene() {
        scene.SetScreenSize({1080, 1920});
        Object& canvas = scene.CreateObject("Canvas");
        canvas.Transform().SetAnchors({0, 0}, {1, 1});
        canvas.Transform().SetSizeDelta({0, 0});
        rects.push_back(&canvas.Transform());
        // The canvas and 40 panels of 50 objects (the panel, a header and 12
        // tiles of 4 objects) less the last tile's icon: 2,000 objects.
        int objects = 1, labels = 0, tweens = 0;
        for (int p = 0; p < 40; ++p) {
            Object& panel = canvas.CreateChild("Panel" + std::to_string(p));
            panel.Transform().SetAnchors({0, 0}, {1, 1});
            panel.Transform().SetSizeDelta({0, 0});
            Object& header = panel.CreateChild("Header");
            header.AddComponent<StandInLabel>().text = "Header";
            objects += 2, ++labels;
            for (int t = 0; t < 12; ++t) {
                Object& tile = panel.CreateChild("Tile");
                tile.Transform().SetAnchoredPosition({0, -100.0f * float(t)});
                tile.Transform().SetSizeDelta({900, 90});
                tile.AddComponent<Ticker>();
                Object& name = tile.CreateChild("Name");
                Object& number = tile.CreateChild("Number");
                for (Object* o : {&name, &number}) {
                    o->AddComponent<StandInLabel>().text = "Hoofdstuk " + std::to_string(t);
                    ++labels;
                }
                objects += 3;
                if (objects == 2000) break;
                Object& icon = tile.CreateChild("Icon");
                ++objects;
                if (tweens < 200) {
                    // Long tweens, so they run for the whole measurement.
                    if (tweens % 2 == 0)
                        TweenScale(icon.Transform(), {2, 2, 1}, 1e6f);
                    else {
                        auto* label = name.GetComponent<StandInLabel>();
                        TweenColorAlpha(
                            *label, [label] { return label->color; },
                            [label](Color c) { label->color = c; }, 0.0f, 1e6f);
                    }
                    ++tweens;
                }
            }
        }
        CollectRects(canvas);
        scene.OnLayout.Add([this] {
            for (RectTransform* r : rects) sink += r->WorldRect().width;
        });
        scene.RunFrame();
    }

    void CollectRects(Object& o) {
        for (std::size_t i = 0; i < o.ChildCount(); ++i) {
            rects.push_back(&o.Child(i).Transform());
            CollectRects(o.Child(i));
        }
    }
};

void BM_Frame(benchmark::State& state) {
    BusyScene busy;
    for (auto _ : state) busy.scene.RunFrame(Scene::FIXED_STEP);
    benchmark::DoNotOptimize(busy.sink);
    state.counters["objects"] = double(busy.rects.size());
    state.counters["labels"] = double(busy.scene.FindObjectsOfType<StandInLabel>().size());
    state.counters["tweens"] = double(TweenManager::Of(busy.scene).RunningCount());
}
BENCHMARK(BM_Frame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
