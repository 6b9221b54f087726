/*
 * Exercises hit testing and button clicks on the fixture's canvas, which shows one canvas unit as
 * two pixels. The first tests place overlapping images and ask the raycast directly which of them
 * lie under a pixel. The button tests instead queue pointer events on the scene's input and run a
 * frame, which is when presses, releases and handlers take effect. Points given to the input or
 * the raycast are pixels, while boxes are laid out in canvas units, so the two differ by a factor
 * of two.
 */
#include <stdexcept>

#include "GuiFixture.h"
#include "host/gui/RectMask.h"

using namespace host;

namespace {

// Keeps the order of the hits, so comparing the names also checks which graphic is in front.
std::vector<std::string> Names(const std::vector<Graphic*>& hits) {
    std::vector<std::string> names;
    for (const Graphic* g : hits) names.push_back(g->Name());
    return names;
}

// Gives the persistent click test a component method to bind. The count belongs to the component,
// so a clone starts from the value its source had.
class Counter : public Component {
    HOST_COMPONENT(Counter)
public:
    int count = 0;
    void HandleClicked() { ++count; }
};

}  // namespace

TEST_F(GuiFixture, HitTestingGoesFrontToBackThroughGroupsAndMasks) {
    // Canvas units; the raycast takes pixels (x 2).
    Object& panel = ImageBox("Panel", nullptr, {0, 0}, {100, 100}).GetObject();
    // Back spans 10 to 60 and Front 20 to 70 on both axes, so (30, 30) lies in both, and Front is
    // on top because it was added later.
    ImageBox("Back", &panel, {10, 10}, {50, 50});
    ImageBox("Front", &panel, {20, 20}, {50, 50});
    Image& glass = ImageBox("Glass", &panel, {0, 0}, {100, 100});
    // Glass is the last sibling and covers the whole panel, so it would lead every list below if
    // it still took raycasts.
    glass.SetRaycastTarget(false);
    const Vector2 overlap{60, 60};  // canvas (30, 30)

    EXPECT_EQ(Names(Gui().RaycastAll(overlap)),
              (std::vector<std::string>{"Front", "Back", "Panel"}));

    // Reordering siblings changes what is on top.
    panel.Find("Back")->SetAsLastSibling();
    EXPECT_EQ(Gui().Raycast(overlap)->Name(), "Back");

    // A group that does not block raycasts lets the pointer through all below it.
    CanvasGroup& group = panel.Find("Back")->AddComponent<CanvasGroup>();
    group.SetBlocksRaycasts(false);
    EXPECT_EQ(Names(Gui().RaycastAll(overlap)), (std::vector<std::string>{"Front", "Panel"}));
    // Blocking is turned on again so that the misses below come from their own causes and not from
    // the group.
    group.SetBlocksRaycasts(true);

    // Disabled graphics, inactive objects, zero scale and masks all miss.
    panel.Find("Back")->GetComponent<Image>()->SetEnabled(false);
    panel.Find("Front")->SetActive(false);
    EXPECT_EQ(Names(Gui().RaycastAll(overlap)), (std::vector<std::string>{"Panel"}));
    // The scale is set on the panel, the last graphic still hit here, so nothing is left under the
    // point; it is put back because later checks expect the panel behind the viewport.
    panel.Transform().SetLocalScale({0, 0, 1});
    EXPECT_EQ(Gui().Raycast(overlap), nullptr);
    panel.Transform().SetLocalScale({1, 1, 1});
    Object& viewport = Box("Viewport", nullptr, {0, 0}, {20, 20});
    viewport.AddComponent<RectMask>();
    ImageBox("Clipped", &viewport, {0, 0}, {100, 100});
    // Pixel (20, 20) is canvas (10, 10), inside the 20 x 20 viewport. The overlap point is canvas
    // (30, 30): within the 100 x 100 image but outside the mask, so the hit falls through to the
    // panel.
    EXPECT_EQ(Gui().Raycast({20, 20})->Name(), "Clipped");
    EXPECT_EQ(Gui().Raycast(overlap)->Name(), "Panel");
    EXPECT_FALSE(Gui().IsPointVisible(*viewport.Find("Clipped"), overlap));
    EXPECT_TRUE(Gui().IsPointVisible(*viewport.Find("Clipped"), {20, 20}));

    // Nothing outside a canvas is hit.
    Object& loose = scene.CreateObject("Loose");
    loose.AddComponent<Image>();
    loose.Transform().SetAnchoredPosition({-150, -350});
    EXPECT_EQ(Gui().Raycast({60, 60})->Name(), "Panel");
}

TEST_F(GuiFixture, LaterCanvasesAndHigherSortingOrdersAreOnTop) {
    ImageBox("Below", nullptr, {0, 0}, {100, 100});
    Object& overlay = scene.CreateObject("Overlay");
    Canvas& second = overlay.AddComponent<Canvas>();
    // With the same scale as the fixture's canvas, both images cover the same pixels and only the
    // canvas order decides.
    second.SetScaleFactor(2);
    ImageBox("Above", &overlay, {0, 0}, {100, 100});
    EXPECT_EQ(Gui().Raycast({10, 10})->Name(), "Above");
    // The sorting order outranks the order of creation, so the older canvas comes to the front.
    canvas->SetSortingOrder(1);
    EXPECT_EQ(Gui().Raycast({10, 10})->Name(), "Below");
}

// Button click rules through real pointer events.
struct ButtonFixture : GuiFixture {
    // Spans canvas x 10 to 110 and y 10 to 50, so (50, 30) is on it and (150, 300) is not. The
    // base fixture is constructed before this member, so its canvas is there to hold the button.
    Button& button = ButtonBox("Button", nullptr, {10, 10}, {100, 40});
    int clicks = 0;

    ButtonFixture() {
        button.OnClick.Add([this] { ++clicks; });
    }

    // Takes canvas units and doubles them to pixels. Each of these helpers runs a frame of its
    // own, so a test can look at the state between press and release.
    void Press(Vector2 canvasPoint) {
        scene.Input().PointerDown(canvasPoint * 2);
        scene.RunFrame();
    }
    void Move(Vector2 canvasPoint) {
        scene.Input().PointerMove(canvasPoint * 2);
        scene.RunFrame();
    }
    void Release(Vector2 canvasPoint) {
        scene.Input().PointerUp(canvasPoint * 2);
        scene.RunFrame();
    }
};

TEST_F(ButtonFixture, ClicksOnReleaseOverItselfOnly) {
    Press({50, 30});
    EXPECT_EQ(clicks, 0) << "not on press";
    EXPECT_TRUE(button.IsPressed());
    Release({52, 31});
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(button.IsPressed());

    // Released elsewhere: no click. Pressed elsewhere and released here: none.
    Press({50, 30});
    Release({150, 300});
    Press({150, 300});
    Release({50, 30});
    EXPECT_EQ(clicks, 1);

    // Press and release in the same frame still clicks.
    scene.Input().PointerDown({100, 60});
    scene.Input().PointerUp({100, 60});
    scene.RunFrame();
    EXPECT_EQ(clicks, 2);
}

TEST_F(ButtonFixture, DoesNotClickWhenNotInteractableOrCoveredOrDisabled) {
    struct Case {
        std::string what;
        std::function<void()> make, undo;
    };
    CanvasGroup& group = button.GetObject().AddComponent<CanvasGroup>();
    // Set by the covering case's make and read by its undo, so make has to run first.
    Image* cover = nullptr;
    const Case cases[] = {
        {"not interactable", [&] { button.SetInteractable(false); },
         [&] { button.SetInteractable(true); }},
        {"group not interactable", [&] { group.SetInteractable(false); },
         [&] { group.SetInteractable(true); }},
        {"covered by a later graphic",
         [&] {
             // Added after the button under the same canvas, so it lies in front and takes the
             // pointer.
             cover = &ImageBox("Cover", nullptr, {0, 0}, {200, 200});
         },
         [&] { cover->GetObject().SetActive(false); }},
        {"component disabled", [&] { button.SetEnabled(false); }, [&] { button.SetEnabled(true); }},
    };
    for (const Case& c : cases) {
        c.make();
        Press({50, 30});
        Release({50, 30});
        EXPECT_EQ(clicks, 0) << c.what;
        c.undo();
    }
    // One click now shows that the cases were blocked by their own change and that nothing was
    // left switched off.
    Press({50, 30});
    Release({50, 30});
    EXPECT_EQ(clicks, 1) << "each undone";
}

TEST_F(ButtonFixture, TintsItsGraphicByState) {
    Image& image = *button.GetObject().GetComponent<Image>();
    EXPECT_EQ(button.targetGraphic, &image);
    image.SetColor({1, 0, 0, 1});
    Press({50, 30});
    EXPECT_EQ(image.Tint(), button.colors.pressed);
    const DrawList pressed = Gui().BuildDrawList();
    // The image's own red is 1, so the red that is drawn is the pressed tint's 0.78.
    EXPECT_FLOAT_EQ(std::get<ImageCommand>(pressed.commands.back()).color.r, 0.78f);
    Release({50, 30});
    EXPECT_EQ(image.Tint(), button.colors.normal);
    // No frame runs before the check, so the tint has to change within the call itself.
    button.SetInteractable(false);
    EXPECT_EQ(image.Tint(), button.colors.disabled);
    EXPECT_EQ(image.GetColor(), (Color{1, 0, 0, 1})) << "the colour itself is left alone";
}

TEST_F(ButtonFixture, PersistentHandlersSurviveClearingAndFollowClones) {
    Object& tile = Box("Tile", nullptr, {0, 100}, {50, 50});
    tile.AddComponent<Image>();
    Button& tileButton = tile.AddComponent<Button>();
    Counter& counter = tile.AddComponent<Counter>();
    // Bound to a component and a method rather than a lambda, which lets a clone's handler point
    // at the clone's own component.
    tileButton.AddPersistentClick(counter, &Counter::HandleClicked);
    int codeClicks = 0;
    tileButton.OnClick.Add([&] { ++codeClicks; });

    tileButton.ClearCodeClickHandlers();
    tileButton.Click();
    EXPECT_EQ(counter.count, 1);
    EXPECT_EQ(codeClicks, 0);

    // Cloned after one click, so the copy's counter starts at 1 and its own click makes it 2,
    // while the original stays at 1.
    Object& copy = scene.Instantiate(tile, canvasObject);
    copy.GetComponent<Button>()->Click();
    EXPECT_EQ(copy.GetComponent<Counter>()->count, 2) << "the copy calls its own counter";
    EXPECT_EQ(counter.count, 1);
    EXPECT_EQ(copy.GetComponent<Button>()->targetGraphic, copy.GetComponent<Image>());
}

TEST_F(ButtonFixture, MovingWhilePressedStillClicksWithoutAScrollViewAbove) {
    Press({50, 30});
    // At y 90 the pointer is well above the button's top edge at 50; it is back over the button
    // before the release.
    Move({50, 90});
    Move({50, 30});
    Release({50, 30});
    EXPECT_EQ(clicks, 1) << "without a drag handler above, moving does not cancel";
}

TEST_F(ButtonFixture, AClickHandlerThatThrowsIsLoggedAgainstTheButtonAndInputGoesOn) {
    LogCapture log;
    // Spans canvas y 100 to 140, so pixel (100, 240), which is canvas (50, 120), hits it and not
    // the fixture's button.
    Button& failing = ButtonBox("Failing", nullptr, {10, 100}, {100, 40});
    failing.OnClick.Add([] { throw std::runtime_error("handler failed"); });
    // Both taps in one frame: the failing one must not swallow the next.
    scene.Input().PointerDown({100, 240});
    scene.Input().PointerUp({100, 240});
    scene.Input().PointerDown({100, 60});
    scene.Input().PointerUp({100, 60});
    scene.RunFrame();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(
        log.Messages(LogLevel::Error),
        std::vector<std::string>{"Button on Canvas/Failing threw in a click: handler failed"});
    Tap({50, 120});
    EXPECT_EQ(log.Messages(LogLevel::Error).size(), 2u) << "it fails again, it is not dropped";
}
