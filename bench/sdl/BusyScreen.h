#pragma once

namespace host {
class Scene;
}

namespace bench {

// A screenful of what the quiz screens show, on a 540 x 960 canvas: a
// background, a header bar with a title, and 14 rows of a rounded tile, a
// picture and a two-line wrapped label each (43 graphics with text or
// pixels, 7 of them see-through).
void BuildBusyScreen(host::Scene& scene);

}  // namespace bench
