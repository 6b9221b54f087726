#pragma once

namespace host {
class Scene;
}

namespace app {

// A small scene that shows the engine at work before any screen exists: a
// rich-text title, a name field, three buttons that count their taps, a
// fold-out list (the arrow turns 90 degrees) in a scroll view. Laid out on a
// 540 x 960 canvas; run it with RunScene.
void BuildDemoScene(host::Scene& scene);

}  // namespace app
