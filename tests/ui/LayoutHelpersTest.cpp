/*
 * Checks the small layout helpers of the ui layer against a host scene: positions summed up to a
 * canvas, a container fitted to its children, a label's box sized to its text, a canvas scale
 * picked from the screen's dpi, and scroll content put back at the origin. Each test builds its
 * own Scene, wires components onto new objects and then runs frames or switches objects on and
 * off, because several helpers act in those steps and not when a field is set. Expected errors are
 * read from a LogCapture created before the step that logs them.
 */
#include <gtest/gtest.h>

#include <functional>

#include "host/core/Log.h"
#include "host/gui/Canvas.h"
#include "host/gui/Label.h"
#include "host/gui/ScrollRect.h"
#include "host/scene/Scene.h"
#include "ui/AutoExpandText.h"
#include "ui/CanvasScalerDPI.h"
#include "ui/CanvasScript.h"
#include "ui/CustomContentSizeFitter.h"
#include "ui/ScrollRectResetter.h"

using host::LogCapture;
using host::LogLevel;
using host::Object;
using host::Scene;
using host::Vector2;
using host::Vector3;

namespace {

// Runs a hook in its Update, to change the scene in the middle of a frame.
class UpdateHook : public host::Component {
    HOST_COMPONENT(UpdateHook)
public:
    std::function<void()> onUpdate;

protected:
    void Update() override {
        // Calling an empty std::function throws, so a hook that was never set is skipped.
        if (onUpdate) onUpdate();
    }
};

Object& Child(Object& parent, const char* name, Vector2 size) {
    Object& o = parent.CreateChild(name);
    o.Transform().SetSizeDelta(size);
    return o;
}

}  // namespace

TEST(CanvasScript, AbsoluteAnchoredPositionSumsUpToTheCanvas) {
    Scene scene;
    Object& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<host::Canvas>();
    Object& outer = canvas.CreateChild("Outer");
    Object& inner = outer.CreateChild("Inner");
    Object& leaf = inner.CreateChild("Leaf");
    outer.Transform().SetAnchoredPosition({10, 20});
    inner.Transform().SetAnchoredPosition({5, 5});
    leaf.Transform().SetAnchoredPosition({1, 2});

    // The sum takes in each level below the canvas: 10 + 5 + 1 = 16 and 20 + 5 + 2 = 27, with z at
    // 0.
    EXPECT_EQ(leaf.AddComponent<ui::CanvasScript>().AbsoluteAnchoredPosition(),
              (Vector3{16, 27, 0}));
    EXPECT_EQ(outer.AddComponent<ui::CanvasScript>().AbsoluteAnchoredPosition(),
              (Vector3{10, 20, 0}))
        << "directly under the canvas: its own anchored position";
}

TEST(CanvasScript, CanvasTransformFindsTheNearestCanvasAndSearchesAgainWhenItIsGone) {
    Scene scene;
    Object& loose = scene.CreateObject("Loose");
    auto& looseScript = loose.AddComponent<ui::CanvasScript>();
    // Asked before any canvas exists. The null answer must not be kept, because the same script
    // has to find Root further down.
    EXPECT_EQ(looseScript.CanvasTransform(), nullptr);

    Object& root = scene.CreateObject("Root");
    root.AddComponent<host::Canvas>();
    Object& nested = root.CreateChild("Nested");
    nested.AddComponent<host::Canvas>();
    // This leaf has a canvas on its parent and on its grandparent, so the result tells the nearest
    // from the outermost.
    auto& nestedScript = nested.CreateChild("Leaf").AddComponent<ui::CanvasScript>();

    EXPECT_EQ(looseScript.CanvasTransform(), &root.Transform())
        << "with none above, the first active canvas of the scene";
    EXPECT_EQ(nestedScript.CanvasTransform(), &nested.Transform()) << "nearest first";

    Object& other = scene.CreateObject("Other");
    other.AddComponent<host::Canvas>();
    EXPECT_EQ(looseScript.CanvasTransform(), &root.Transform()) << "kept once found";
    root.Destroy();
    // The frame lets the requested destruction take effect. The canvas the script had kept is then
    // gone, and it has to search again instead of returning a dead transform.
    scene.RunFrame();
    EXPECT_EQ(looseScript.CanvasTransform(), &other.Transform());
}

TEST(CustomContentSizeFitter, FitsTheActiveChildrenAfterEveryFrameAndLeavesTheWidth) {
    Scene scene;
    Object& box = scene.CreateObject("Box");
    box.Transform().SetSizeDelta({200, 5});
    Child(box, "A", {10, 40});
    Object& b = Child(box, "B", {10, 60});
    Child(box, "C", {10, 20});
    auto& fitter = box.AddComponent<ui::CustomContentSizeFitter>();
    fitter.offset = {25, 10};

    scene.RunFrame();
    // 40 + 60 + 20 from the children plus offset.y of 10 gives 130. The width stays at 200,
    // although the children are only 10 wide.
    EXPECT_EQ(box.Transform().Size(), (Vector2{200, 130}));
    // An inactive child drops out of the sum: 40 + 20 + 10 = 70.
    b.SetActive(false);
    scene.RunFrame();
    EXPECT_EQ(box.Transform().Size().y, 70);

    // Several frames, so that a width growing by 25 at each fit would show.
    scene.RunFrames(5);
    EXPECT_EQ(box.Transform().Size().x, 200) << "offset.x never widens the container";

    fitter.SetEnabled(false);
    b.SetActive(true);
    scene.RunFrame();
    EXPECT_EQ(box.Transform().Size().y, 70) << "a disabled fitter does not fit";
    // No frame runs between this call and the check, so the fit has to happen inside the enabling
    // itself. B came back while the fitter was off and counts again here.
    fitter.SetEnabled(true);
    EXPECT_EQ(box.Transform().Size().y, 130) << "enabling fits at once";
}

TEST(CustomContentSizeFitter, CountsAChildAddedDuringTheFrameInThatFramesFit) {
    Scene scene;
    Object& box = scene.CreateObject("Box");
    Child(box, "A", {10, 40});
    box.AddComponent<ui::CustomContentSizeFitter>();
    scene.RunFrame();
    ASSERT_EQ(box.Transform().Size().y, 40);

    Object& spawner = scene.CreateObject("Spawner");
    bool added = false;
    spawner.AddComponent<UpdateHook>().onUpdate = [&] {
        // Update runs every frame, so the flag limits the hook to one extra child. That child
        // appears after the frame has begun, and 40 + 15 = 55 holds only if the fit comes after
        // the Update step.
        if (!added) Child(box, "Late", {10, 15});
        added = true;
    };
    scene.RunFrame();
    EXPECT_EQ(box.Transform().Size().y, 55);

    box.Child(0).Destroy();
    // Two frames leave room for the removal to take effect before the fit that is checked.
    scene.RunFrame();
    scene.RunFrame();
    EXPECT_EQ(box.Transform().Size().y, 15) << "a destroyed child no longer counts";
}

TEST(AutoExpandText, TakesTheLabelsPreferredSizeEveryFrame) {
    Scene scene;
    Object& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<host::Canvas>();

    Object& free = Child(canvas, "Free", {40, 5});
    auto& freeLabel = free.AddComponent<host::Label>();
    freeLabel.SetText("hello world");
    free.AddComponent<ui::AutoExpandText>().textComponent = &freeLabel;

    Object& column = Child(canvas, "Column", {40, 5});
    auto& columnLabel = column.AddComponent<host::Label>();
    columnLabel.SetText("hello world");
    auto& columnExpand = column.AddComponent<ui::AutoExpandText>();
    columnExpand.textComponent = &columnLabel;
    // Only the height may follow the text here, so the 40 set above becomes the width at which the
    // label wraps.
    columnExpand.resizeHorizontal = false;

    scene.RunFrame();
    // Passing no width limit measures the text on a single line, and that line's height is the
    // unit for the wrapped checks below.
    const Vector2 oneLine = freeLabel.GetPreferredValues(std::nullopt);
    EXPECT_EQ(free.Transform().Size(), oneLine);
    EXPECT_EQ(column.Transform().Size(), (Vector2{40, 2 * oneLine.y}))
        << "keeps its width and wraps at it";

    // Three words at a width of 40 take three lines. The text changes without any call to the
    // expander, which has to notice it in the next frame.
    columnLabel.SetText("hello world again");
    scene.RunFrame();
    EXPECT_EQ(column.Transform().Size(), (Vector2{40, 3 * oneLine.y}));
}

namespace {
// One row of the table: expected is the base factor for the dpi times factorFactor, as in 2.5 *
// 0.5 = 1.25 for the last row.
struct DpiCase {
    float dpi;
    float factorFactor;
    float expected;
};
class CanvasScalerDPITable : public ::testing::TestWithParam<DpiCase> {};
}  // namespace

TEST_P(CanvasScalerDPITable, SetsTheCanvasScaleFactorOnceWhenCreated) {
    const DpiCase& c = GetParam();
    Scene scene;
    scene.SetScreenDpi(c.dpi);
    Object& o = scene.CreateObject("Canvas");
    // Kept inactive while it is wired, so that the scaler's creation step, which comes with the
    // activation, already sees the canvas and the row's factorFactor.
    o.SetActive(false);
    auto& canvas = o.AddComponent<host::Canvas>();
    o.AddComponent<ui::CanvasScalerDPI>().scaleFactorFactor = c.factorFactor;
    o.SetActive(true);
    EXPECT_FLOAT_EQ(canvas.ScaleFactor(), c.expected);
    EXPECT_FLOAT_EQ(ui::CanvasScalerDPI::BaseScaleFactor(c.dpi) * c.factorFactor, c.expected);

    // For the row with dpi 0 this moves the screen from the 0.7 step to the 1.5 step, so a scaler
    // that followed the screen would fail the check.
    scene.SetScreenDpi(c.dpi + 300);
    scene.RunFrame();
    EXPECT_FLOAT_EQ(canvas.ScaleFactor(), c.expected) << "later screen changes are not followed";
}

// The rows stand on both sides of each threshold, such as 239 and 240, so that a comparison that
// is off by one fails.
INSTANTIATE_TEST_SUITE_P(Bounds, CanvasScalerDPITable,
                         ::testing::Values(DpiCase{0, 1, 0.7f}, DpiCase{239, 1, 0.7f},
                                           DpiCase{240, 1, 1.0f}, DpiCase{299, 1, 1.0f},
                                           DpiCase{300, 1, 1.5f}, DpiCase{479, 1, 1.5f},
                                           DpiCase{480, 1, 2.0f}, DpiCase{539, 1, 2.0f},
                                           DpiCase{540, 1, 2.5f}, DpiCase{540, 0.5f, 1.25f}));

TEST(CanvasScalerDPI, WithoutACanvasLogsWhenCreated) {
    Scene scene;
    LogCapture log;
    // The object is active, so the creation step runs inside AddComponent and the error is there
    // without running a frame.
    scene.CreateObject("Plain").AddComponent<ui::CanvasScalerDPI>();
    EXPECT_EQ(log.Messages(LogLevel::Error).size(), 1u);
}

TEST(ScrollRectResetter, PutsTheContentBackAtTheOriginEachTimeItIsEnabled) {
    Scene scene;
    Object& view = scene.CreateObject("View");
    auto& scroll = view.AddComponent<host::ScrollRect>();
    Object& content = view.CreateChild("Content");
    scroll.content = &content.Transform();

    Object& panel = scene.CreateObject("Panel");
    panel.SetActive(false);  // wired before its first enable step, as the scene builder does
    auto& resetter = panel.AddComponent<ui::ScrollRectResetter>();
    resetter.scrollRect = &scroll;

    content.Transform().SetAnchoredPosition({0, 300});
    panel.SetActive(true);
    EXPECT_EQ(content.Transform().AnchoredPosition(), (Vector2{0, 0}));

    resetter.resetOnEnable = false;
    content.Transform().SetAnchoredPosition({0, 300});
    // Switching off and on again repeats the enable step. With resetOnEnable false the content
    // must stay at 300.
    panel.SetActive(false);
    panel.SetActive(true);
    EXPECT_EQ(content.Transform().AnchoredPosition(), (Vector2{0, 300}));

    LogCapture log;
    // Switched on again so that the enable step really needs the scroll rect, which is then
    // missing and costs one logged error.
    resetter.resetOnEnable = true;
    resetter.scrollRect = nullptr;
    panel.SetActive(false);
    panel.SetActive(true);
    EXPECT_EQ(log.Messages(LogLevel::Error).size(), 1u);
}
