#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "host/driver/LayoutReport.h"
#include "host/driver/ScreenCopy.h"
#include "host/driver/ScriptDriver.h"
#include "host/gui/Button.h"
#include "host/gui/Canvas.h"
#include "host/gui/CanvasGroup.h"
#include "host/gui/GuiSystem.h"
#include "host/gui/Image.h"
#include "host/gui/InputField.h"
#include "host/gui/RectMask.h"
#include "host/gui/ScrollRect.h"
#include "host/gui/Semantics.h"
#include "host/gui/Text.h"
#include "tests/support/Gui.h"

using namespace host;

namespace {

// A 400 x 800 screen with a canvas at scale 1; the default metrics give a
// 20-unit font 10 units a character and 25 a line.
struct LayoutScene : ::testing::Test {
    Scene scene;
    Object& canvas = scene.CreateObject("Canvas");
    PreferenceStore store;

    LayoutScene() {
        scene.SetScreenSize({400, 800});
        canvas.AddComponent<Canvas>();
    }

    // A rectangle at `at` (lower-left, scene space) of `size`.
    Object& Make(const std::string& name, Object& parent, Vector2 at, Vector2 size) {
        return testsupport::PinnedBox(scene, name, &parent, at, size);
    }

    // The text also names the object. At size 20 a label is 10 units wide per character, which the
    // expected results below rest on.
    Text& MakeLabel(const std::string& text, Object& parent, Vector2 at, Vector2 size) {
        Text& label = Make(text, parent, at, size).AddComponent<Text>();
        label.SetText(text);
        label.SetFontSize(20);
        return label;
    }

    Button& MakeButton(const std::string& text, Object& parent, Vector2 at,
                       Vector2 size = {200, 60}) {
        Object& o = Make(text + "Button", parent, at, size);
        o.AddComponent<Image>();
        Button& button = o.AddComponent<Button>();
        // Positions count from the parent's lower-left corner, so {0, 0} lays the caption exactly
        // over the button.
        Text& label = MakeLabel(text, o, {0, 0}, size);
        // Keeps the caption out of hit testing, so that a tap lands on the button's own image.
        label.SetRaycastTarget(false);
        return button;
    }

    // A vertical scroll view: the viewport at `at` of `size`, its content
    // `contentHeight` tall from the viewport's top.
    Object& MakeScroll(Object& parent, Vector2 at, Vector2 size, float contentHeight) {
        Object& view = Make("View", parent, at, size);
        // The image is invisible and hides nothing, yet gives a drag that starts between the rows
        // something to hit.
        view.AddComponent<Image>().SetColor(Color::Clear());
        auto& scroll = view.AddComponent<ScrollRect>();
        // Lines up the top edges. With a 200-unit viewport and 600 units of content the lower edge
        // sits at 200 - 600 = -400, so 400 units hang out below.
        Object& content =
            Make("Content", view, {0, size.y - contentHeight}, {size.x, contentHeight});
        scroll.content = &content.Transform();
        return content;
    }

    // Runs a frame first, so that changes made since the last one are in the measured layout.
    LayoutReport Report() {
        scene.RunFrame();
        return LayoutReport::Of(scene);
    }

    // Returns a reference into the report, so the report must outlive its use. For an unknown text
    // the test is marked failed and the first label stands in, which needs a report with at least
    // one label.
    static const LayoutReport::LabelInfo& Label(const LayoutReport& r, const std::string& text) {
        for (const auto& l : r.labels)
            if (l.text == text) return l;
        ADD_FAILURE() << "no label " << text;
        return r.labels.front();
    }
    static const LayoutReport::ButtonInfo& ButtonNamed(const LayoutReport& r,
                                                       const std::string& text) {
        for (const auto& b : r.buttons)
            if (b.text == text) return b;
        ADD_FAILURE() << "no button " << text;
        return r.buttons.front();
    }
};

TEST_F(LayoutScene, PrintsScreenRectanglesFromTheTopLeft) {
    MakeLabel("Kop", canvas, {10, 700}, {200, 50});
    MakeButton("Start", canvas, {100, 100});
    Object& hidden = Make("Hidden", canvas, {0, 0}, {10, 10});
    hidden.AddComponent<Text>().SetText("weg");
    hidden.SetActive(false);
    scene.RunFrame();
    EXPECT_EQ(LayoutReport::Of(scene).ToJsonLine(),
              "{\"size\": [400, 800], \"labels\": ["
              "{\"text\": \"Kop\", \"rect\": [10, 50, 200, 50], \"clipped\": false}, "
              "{\"text\": \"Start\", \"rect\": [100, 640, 200, 60], \"clipped\": false}], "
              "\"buttons\": [{\"text\": \"Start\", \"rect\": [100, 640, 200, 60], "
              "\"interactable\": true, \"reachable\": true, \"tap\": [200, 670]}]}");
}

TEST_F(LayoutScene, ClippedWhenTheLinesDoNotFitOrSomethingHidesThem) {
    // Twelve characters take exactly the 120 units there are, so a line that just fits does not
    // count as clipped.
    MakeLabel("Past precies", canvas, {0, 740}, {120, 25});
    MakeLabel("Te veel tekst voor dit vak", canvas, {0, 700}, {120, 25});  // three lines
    // Eight characters need 80 units and may not wrap, so they run out of a box of 50.
    MakeLabel("Te breed", canvas, {0, 660}, {50, 25}).SetWordWrap(false);
    // The text spans 330 to 450 on a screen 400 wide.
    MakeLabel("Over de rand", canvas, {330, 600}, {200, 25});  // past the right edge
    MakeLabel("Boven de rand", canvas, {0, 790}, {200, 25});

    Object& masked = Make("Masked", canvas, {0, 400}, {100, 100});
    masked.AddComponent<RectMask>();
    // Its top is at 90 + 25 = 115 inside a mask 100 high, so the upper part is cut away.
    MakeLabel("Half gemaskeerd", masked, {0, 90}, {200, 25});
    MakeLabel("Binnen", masked, {0, 0}, {100, 25});

    MakeLabel("Onder een paneel", canvas, {0, 200}, {200, 25});
    MakeLabel("Onder een fade", canvas, {0, 150}, {200, 25});
    MakeLabel("Onder niets", canvas, {0, 100}, {200, 25});
    // The text above it is 160 wide and starts at height 200, so this panel overlaps only its last
    // 10 units, from 150 to 160. That is enough to count as hidden.
    Make("Panel", canvas, {150, 190}, {100, 20}).AddComponent<Image>();
    Object& faded = Make("Faded", canvas, {0, 140}, {400, 40});
    faded.AddComponent<Image>();
    // A fully transparent group draws nothing, so the label beneath stays readable although the
    // image lies over it.
    faded.AddComponent<CanvasGroup>().SetAlpha(0);
    Make("Clear", canvas, {0, 90}, {400, 40}).AddComponent<Image>().SetColor(Color::Clear());

    const LayoutReport report = Report();
    for (const auto& [text, clipped] : {std::pair{"Past precies", false},
                                        {"Te veel tekst voor dit vak", true},
                                        {"Te breed", true},
                                        {"Over de rand", true},
                                        {"Boven de rand", true},
                                        {"Half gemaskeerd", true},
                                        {"Binnen", false},
                                        {"Onder een paneel", true},
                                        {"Onder een fade", false},
                                        {"Onder niets", false}})
        EXPECT_EQ(Label(report, text).clipped, clipped) << text;
}

TEST_F(LayoutScene, ScrollingIntoViewIsNotClippingButTheOtherAxisIs) {
    // The viewport shows 200 of 600 units; a footer is drawn over the
    // screen below it, where the content's hidden rows lie now.
    Object& content = MakeScroll(canvas, {0, 300}, {400, 200}, 600);
    MakeLabel("Zichtbaar", content, {0, 560}, {300, 25});
    MakeLabel("Verderop", content, {0, 20}, {300, 25});
    MakeLabel("Te breed voor het venster", content, {0, 300}, {300, 25}).SetWordWrap(false);
    Make("Footer", canvas, {0, 0}, {400, 300}).AddComponent<Image>();

    const LayoutReport report = Report();
    EXPECT_FALSE(Label(report, "Zichtbaar").clipped);
    EXPECT_FALSE(Label(report, "Verderop").clipped) << "scrolling brings it above the footer";
    EXPECT_FALSE(Label(report, "Te breed voor het venster").clipped);
    // 25 characters: 250 units in a 300-unit rectangle, but a viewport
    // narrower than that cuts it sideways, which scrolling cannot mend.
    content.Parent()->Transform().SetSizeDelta({200, 200});
    // The content keeps its full width, so the text still fits its own rectangle and the narrower
    // viewport is the only thing that cuts it.
    content.Transform().SetSizeDelta({400, 600});
    EXPECT_TRUE(Label(Report(), "Te breed voor het venster").clipped);
}

TEST_F(LayoutScene, AScrollViewThatEndsUnderAPanelHidesItsLastRows) {
    // The viewport runs on under the footer: the last rows can be scrolled
    // no further than the viewport's bottom, which the footer covers.
    Object& content = MakeScroll(canvas, {0, 0}, {400, 500}, 800);
    MakeLabel("Laatste regel", content, {0, 10}, {300, 25});
    Make("Footer", canvas, {0, 0}, {400, 80}).AddComponent<Image>();
    EXPECT_TRUE(Label(Report(), "Laatste regel").clipped);
}

TEST_F(LayoutScene, AScrollViewInsideAScrollViewCutsOnlyWhatItsOwnScrollingCannotBring) {
    // An article card (100 units showing of a 400-unit text) in a column
    // that scrolls too, with an answer tile under the card, where the
    // text's hidden lines lie.
    Object& column = MakeScroll(canvas, {0, 200}, {400, 400}, 1000);
    Object& article = MakeScroll(column, {0, 800}, {300, 100}, 400);
    // 16 lines of 24 characters, one word each.
    std::string text = std::string(24, 'x');
    for (int line = 1; line < 16; ++line) text += " " + std::string(24, 'x');
    MakeLabel(text, article, {0, 0}, {300, 400});
    MakeButton("Antwoord", column, {0, 700}, {300, 80});
    // A label in the column that runs into the tile drawn after it.
    MakeLabel("Loopt door", column, {0, 500}, {300, 25});
    Make("Tegel", column, {0, 480}, {300, 30}).AddComponent<Image>();

    const LayoutReport report = Report();
    EXPECT_FALSE(Label(report, text).clipped)
        << "its card scrolls it; the tile below the card does not hide it";
    EXPECT_FALSE(Label(report, "Antwoord").clipped);
    EXPECT_TRUE(Label(report, "Loopt door").clipped) << "the tile scrolls with it";
}

struct TapScene : LayoutScene {
    std::ostringstream out;
    std::vector<std::string> clicked;

    // Feeds the lines one by one to a new driver whose own input is empty. Gives the exit code of
    // the first line that stops the script, or -1 when all lines ran. The scene is kept, so a
    // later call goes on from where this one left it.
    int Run(const std::string& script) {
        std::istringstream in(script), none;
        ScriptDriver::Options options;
        options.preferences = &store;
        ScriptDriver driver(scene, none, out, options);
        std::string line;
        while (std::getline(in, line))
            if (const auto code = driver.RunLine(line)) return *code;
        return -1;
    }

    void Watch(Button& button, const std::string& name) {
        button.OnClick.Add([this, name] { clicked.push_back(name); });
    }
};

TEST_F(TapScene, ReachableMeansATapAtTheReportedPointActsAndClickAimsThere) {
    std::map<std::string, Button*> made;
    const auto button = [&](const std::string& text, Object& parent, Vector2 at,
                            Vector2 size = {200, 60}) {
        made[text] = &MakeButton(text, parent, at, size);
        Watch(*made[text], text);
    };
    button("Open", canvas, {0, 700});
    button("Bedekt", canvas, {200, 700});
    Make("Cover", canvas, {200, 700}, {200, 60}).AddComponent<Image>();
    Object& off = Make("Off", canvas, {0, 620}, {400, 60});
    off.AddComponent<CanvasGroup>().SetBlocksRaycasts(false);
    button("Doorlatend", off, {0, 0});

    // A scroll view (scene y 200..500) whose bottom runs under a footer
    // (160..260): a background with two buttons and a gap between them.
    Object& content = MakeScroll(canvas, {0, 200}, {400, 300}, 900);  // content from y -400
    button("Half", content, {0, 880});             // 480..540: half out of the view's top
    button("Buiten", content, {0, 10});            // scrolled far out
    button("Onder de kier", content, {100, 590});  // 190..250, centre in the footer's gap
    button("Halfbedekt", content, {0, 620});       // 220..280, centre under "Links"
    Object& strip = Make("Strip", canvas, {0, 580}, {400, 20});
    strip.AddComponent<RectMask>();
    button("Maskerrand", strip, {0, -40});  // 540..600: a third inside the mask
    Object& footer = Make("Footer", canvas, {0, 160}, {400, 100});
    footer.AddComponent<Image>();
    button("Links", footer, {0, 0}, {180, 100});
    button("Rechts", footer, {220, 0}, {180, 100});

    const std::pair<const char*, bool> cases[] = {
        {"Open", true},    {"Bedekt", false},        {"Doorlatend", false}, {"Half", true},
        {"Buiten", false}, {"Onder de kier", false}, {"Halfbedekt", true},  {"Maskerrand", true},
        {"Links", true},   {"Rechts", true}};
    const LayoutReport report = Report();
    for (const auto& [text, reachable] : cases) {
        SCOPED_TRACE(text);
        const auto& info = ButtonNamed(report, text);
        ASSERT_EQ(info.reachable, reachable);
        ASSERT_EQ(info.tap.has_value(), reachable);
        clicked.clear();
        if (!reachable) {
            EXPECT_EQ(Run(std::string("click ") + text), ScriptDriver::EXIT_NOT_FOUND);
            EXPECT_TRUE(clicked.empty());
            continue;
        }
        // The reported point, tapped as a finger would, acts on that button
        // alone; a click aims at the same point.
        EXPECT_EQ(Run("tap " + std::to_string(info.tap->x) + " " + std::to_string(info.tap->y)),
                  -1);
        EXPECT_EQ(clicked, std::vector<std::string>{text});
        clicked.clear();
        EXPECT_EQ(Run(std::string("click ") + text), -1);
        EXPECT_EQ(clicked, std::vector<std::string>{text});
    }
    // The footer's background takes a tap between its buttons.
    clicked.clear();
    EXPECT_EQ(Run("tap 200 580"), -1);  // scene (200, 220)
    EXPECT_TRUE(clicked.empty());
}

TEST_F(TapScene, TapCountsPixelsFromTheTopLeft) {
    Watch(MakeButton("Boven", canvas, {0, 700}), "Boven");  // screen rows 40..100
    Watch(MakeButton("Onder", canvas, {0, 0}), "Onder");    // screen rows 740..800
    scene.RunFrame();
    // Pixel row 790 is height 10 in the scene, inside the lower button. The last tap is right of
    // both buttons, which are 200 wide, and must hit neither.
    EXPECT_EQ(Run("tap 100 50\ntap 100 790\ntap 300 50\n"), -1);
    EXPECT_EQ(clicked, (std::vector<std::string>{"Boven", "Onder"}));
}

TEST_F(TapScene, DragScrollsAsAFingerWouldAndClicksNothing) {
    Object& content = MakeScroll(canvas, {0, 0}, {400, 400}, 1200);
    Watch(MakeButton("Rij", content, {0, 1100}), "Rij");
    scene.RunFrame();
    const float before = content.Transform().AnchoredPosition().y;
    // Upwards on the screen moves the content up (scene y grows).
    EXPECT_EQ(Run("drag 100 750 0 -300\n"), -1);
    EXPECT_NEAR(content.Transform().AnchoredPosition().y - before, 300, 0.5f);
    EXPECT_TRUE(clicked.empty());
    EXPECT_EQ(Run("drag 100 750 0 -100000\n"), -1);
    // Content of 1200 in a view of 400 can move 800 at most, however far the drag goes.
    EXPECT_NEAR(content.Transform().AnchoredPosition().y - before, 800, 0.5f) << "clamped";
}

TEST_F(TapScene, MalformedCoordinatesStopTheScript) {
    for (const char* line : {"tap 1", "tap 1 2 3", "tap a b", "tap 1 nan", "drag 1 2 3",
                             "drag 1 2 3 4 5", "tap 1e9 2"}) {
        // Emptied for each line, because the check below wants the error at the very start of the
        // output.
        out.str("");
        EXPECT_EQ(Run(line), ScriptDriver::EXIT_BAD_SCRIPT) << line;
        // rfind with position 0 can match only at the start, so this tests for a prefix.
        EXPECT_EQ(out.str().rfind("error: ", 0), 0u) << line;
    }
}

}  // namespace

// The browser's copy of the screen comes from the same report: one item per
// thing a reader meets, in reading order, each with its role.
TEST_F(LayoutScene, TheScreenCopyHasEveryItemOnceInReadingOrderWithItsRole) {
    MakeLabel("Hoeveel is 2 + 2?", canvas, {0, 660}, {400, 60});
    Object& picture = Make("Picture", canvas, {0, 460}, {400, 180});
    picture.AddComponent<Image>();
    auto& alt = picture.AddComponent<Semantics>();
    alt.role = Semantics::Role::Picture;
    alt.description = "Hoeveel is 2 + 2? afbeelding";
    picture.AddComponent<Button>();  // a tap opens it full screen
    Object& fieldObject = Make("Field", canvas, {0, 380}, {400, 60});
    fieldObject.AddComponent<Image>();
    auto& field = fieldObject.AddComponent<InputField>();
    field.placeholder = &MakeLabel("Typ je antwoord", fieldObject, {0, 0}, {400, 60});
    MakeButton("Verder", canvas, {0, 200}).SetInteractable(false);
    MakeButton("Onder", canvas, {200, 0});
    Make("Cover", canvas, {0, 0}, {400, 100}).AddComponent<Image>();
    Button& themes = MakeButton("Thema's", canvas, {0, 0});  // drawn over the cover
    // The frame's title, drawn last, is read first.
    Text& title = MakeLabel("Oefenen", canvas, {0, 740}, {400, 60});
    title.GetObject().AddComponent<Semantics>().role = Semantics::Role::Heading;
    scene.RunFrame();
    GuiSystem::Of(scene).Announce("Vraag 1 van 1: Hoeveel is 2 + 2?");

    const auto copy = nlohmann::json::parse(
        ScreenCopyJson(LayoutReport::Of(scene), GuiSystem::Of(scene).Announcements()));
    std::vector<std::string> seen;
    for (const auto& item : copy["items"])
        seen.push_back(item["role"].get<std::string>() + " " + item["text"].get<std::string>());
    EXPECT_EQ(seen, (std::vector<std::string>{"heading Oefenen", "text Hoeveel is 2 + 2?",
                                              "picture Hoeveel is 2 + 2? afbeelding",
                                              "field Typ je antwoord", "button Verder",
                                              "button Onder", "button Thema's"}));
    const auto& items = copy["items"];
    EXPECT_TRUE(items[2].contains("id")) << "the picture's tap goes with it";
    EXPECT_TRUE(items[4]["disabled"]) << "a button that takes no tap says so";
    EXPECT_TRUE(items[5]["disabled"]) << "so does one under a cover";
    EXPECT_FALSE(items[6]["disabled"]);
    EXPECT_EQ(items[6]["rect"], nlohmann::json::array({0, 740, 200, 60}));
    EXPECT_EQ(copy["announce"], nlohmann::json::array({"Vraag 1 van 1: Hoeveel is 2 + 2?"}));
    for (const auto& item : items)
        if (item["role"] == "button") {
            EXPECT_FALSE(item["focused"]) << "no ring, no focus";
        }

    // The page's focus follows the keyboard's ring.
    GuiSystem::Of(scene).Keyboard().Focus(themes);
    scene.RunFrame();
    const auto ringed = nlohmann::json::parse(ScreenCopyJson(LayoutReport::Of(scene), {}));
    std::vector<std::string> focused;
    for (const auto& item : ringed["items"])
        if (item.value("focused", false)) focused.push_back(item["text"]);
    EXPECT_EQ(focused, std::vector<std::string>{"Thema's"});
}
