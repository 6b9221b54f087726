/*
 * Runs the login screen, the choice dialog, the theme colourers and the header text in small
 * scenes built in code. The scene structs create their objects under a switched-off canvas, set
 * the references between components and then activate it, so the components start fully wired.
 * After that a test acts through clicks, text edits and method calls, and moves time with RunFrame
 * or RunFor. The login tests also share a preference store, which outlives a scene and so carries
 * the player name from one scene to the next.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/ThemeEntry.h"
#include "host/core/Log.h"
#include "host/gui/Button.h"
#include "host/gui/Image.h"
#include "host/gui/InputField.h"
#include "host/gui/Text.h"
#include "host/io/PreferenceStore.h"
#include "host/scene/Scene.h"
#include "screens/ChoicePanel.h"
#include "screens/DynamicColorer.h"
#include "screens/HeaderText.h"
#include "screens/LoginController.h"
#include "screens/LoginPanel.h"
#include "screens/PanelNavigationButton.h"
#include "screens/PanelsController.h"
#include "tests/support/RegisteredStore.h"

using host::Color;
using host::LogCapture;
using host::LogLevel;
using host::Object;
using screens::DynamicColorer;
using screens::Panel;

namespace {

// Each test starts from its own empty store in memory.
class StoreTest : public ::testing::Test {
protected:
    // Belongs to the fixture, so it outlives the scenes a test builds in its body. The tests reach
    // it through PreferenceStore::Current().
    testsupport::RegisteredStore store;
};

// A login screen and a theme panel under one PanelsController, the login
// screen shown first; a footer that the login screen hides.
struct LoginScene {
    // Members are initialised in the order they are declared, and the later ones build on the
    // earlier: scene, then canvas, then what hangs below it. Moving a line up could use a
    // reference that is not bound yet.
    host::Scene scene;
    // Stays switched off until Start has set the references, so the components below it do not
    // start half wired.
    Object& canvas = Inactive(scene.CreateObject("Canvas"));
    screens::PanelsController& controller = canvas.AddComponent<screens::PanelsController>();
    Object& footer = canvas.CreateChild("Footer");
    Object& loginObject = canvas.CreateChild("Login");
    host::InputField& field = loginObject.CreateChild("Field").AddComponent<host::InputField>();
    Object& continueObject = loginObject.CreateChild("Start");
    host::Button& continueButton = continueObject.AddComponent<host::Button>();
    screens::PanelNavigationButton& continueNav =
        continueObject.AddComponent<screens::PanelNavigationButton>();
    // This panel and the theme panel are also switched off themselves. Activating the canvas
    // therefore shows neither of them; that is left to the controller and its initialPanel.
    screens::LoginPanel& loginPanel =
        Inactive(loginObject.CreateChild("LoginPanel")).AddComponent<screens::LoginPanel>();
    Panel& themePanel = Inactive(canvas.CreateChild("ThemePanel")).AddComponent<Panel>();
    screens::LoginController& login = loginObject.AddComponent<screens::LoginController>();

    // Hands the object back so that it can be switched off in the middle of a member initialiser.
    static Object& Inactive(Object& o) {
        o.SetActive(false);
        return o;
    }

    // Wires the scene and runs its first frame.
    void Start() {
        controller.panels = std::vector<host::Ref<Panel>>{&loginPanel, &themePanel};
        controller.initialPanel = &loginPanel;
        loginPanel.footer = &footer;
        continueNav.controller = &controller;
        continueNav.panel = &themePanel;
        login.continueButton = &continueNav;
        login.inputField = &field;
        // Has to come after the assignments above: activation starts the components, and the frame
        // that follows lets them act on their references.
        canvas.SetActive(true);
        scene.RunFrame();
    }
};

}  // namespace

using LoginController = StoreTest;

// The name is stored before the scene exists, and the capture opens before Start, because the skip
// and its log line both happen within that first frame.
TEST_F(LoginController, StoredNameSkipsTheLoginScreenAtStart) {
    host::PreferenceStore::Current().SetString("PlayerName", "Anna");
    LoginScene s;
    LogCapture log;
    s.Start();
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Continue as Anna"));
    EXPECT_EQ(s.controller.GetActivePanel(), &s.themePanel);
    EXPECT_TRUE(s.footer.ActiveSelf()) << "the footer comes back with the login screen gone";
}

TEST_F(LoginController, BlankOrMissingNameKeepsTheLoginScreenSilently) {
    for (const char* stored :
         std::initializer_list<const char*>{"   ", "\xC2\xA0\xE3\x80\x80", "", nullptr}) {
        SCOPED_TRACE(stored ? "'" + std::string(stored) + "'" : "nothing stored");
        // The rounds share the fixture's one store. Without this the nullptr round, which writes
        // nothing, would still find the value of the round before it.
        host::PreferenceStore::Current().DeleteAll();
        if (stored) host::PreferenceStore::Current().SetString("PlayerName", stored);
        LoginScene s;
        LogCapture log;
        s.Start();
        // Checks for no records at all, so a warning about an unusable name would fail here as
        // well as a "Continue as" line.
        EXPECT_TRUE(log.Records().empty());
        EXPECT_EQ(s.controller.GetActivePanel(), &s.loginPanel);
        EXPECT_FALSE(s.footer.ActiveSelf());
        EXPECT_TRUE(s.field.IsFocused()) << "the name field has the focus";
    }
}

// The inner block destroys the first scene before the second is built, which imitates a restart:
// what the second scene knows about the name comes from the store.
TEST_F(LoginController, EveryEditIsStoredAndAnErasedNameShowsTheLoginAgain) {
    std::vector<std::string> stored;
    {
        LoginScene s;
        s.Start();
        for (const char* text : {"J", "Jo", "J", ""}) {
            s.field.SetText(text);
            // Read back straight after the edit with no frame in between, so storing must not be
            // put off to a later frame. The default "?" tells a missing key from a stored empty
            // name: after the last edit the list must end in "", so erasing writes the empty text
            // and does not delete the key.
            stored.push_back(host::PreferenceStore::Current().GetString("PlayerName", "?"));
        }
        EXPECT_EQ(s.field.GetText(), "");
        s.continueButton.Click();  // an empty name leads on too
        EXPECT_EQ(s.controller.GetActivePanel(), &s.themePanel);
    }
    EXPECT_EQ(stored, (std::vector<std::string>{"J", "Jo", "J", ""}));
    LoginScene restarted;
    restarted.Start();
    EXPECT_EQ(restarted.controller.GetActivePanel(), &restarted.loginPanel);
}

// The panel is added while its object is off, so that the footer is set before the first enable.
// No frame runs between the switches and the checks: the footer has to follow within SetActive
// itself.
TEST(LoginPanel, FooterHidesWhileTheLoginScreenIsEnabled) {
    host::Scene scene;
    Object& footer = scene.CreateObject("Footer");
    Object& o = scene.CreateObject("LoginPanel");
    o.SetActive(false);
    auto& panel = o.AddComponent<screens::LoginPanel>();
    panel.footer = &footer;
    o.SetActive(true);
    EXPECT_FALSE(footer.ActiveSelf());
    o.SetActive(false);
    EXPECT_TRUE(footer.ActiveSelf());
}

namespace {

// A dialog (scale animation, so a hide takes time) over a shown panel.
struct DialogScene {
    host::Scene scene;
    Object& canvas = scene.CreateObject("Canvas");
    screens::PanelsController& controller = AddController();
    // Hidden on its own account, so that activating the canvas in AddDialog does not show the
    // dialog as well.
    Object& dialogObject = Hidden(canvas.CreateChild("ChoicePanel"));
    host::Button& yes = dialogObject.CreateChild("Ja").AddComponent<host::Button>();
    host::Button& no = dialogObject.CreateChild("Nee").AddComponent<host::Button>();
    host::Text& text = dialogObject.CreateChild("Text").AddComponent<host::Text>();
    screens::ChoicePanel& dialog = AddDialog();
    std::vector<bool> choices;

    static Object& Hidden(Object& o) {
        o.SetActive(false);
        return o;
    }
    // Switches the canvas off before adding the controller, so the controller does not start
    // without its panel list. AddDialog switches it on again.
    screens::PanelsController& AddController() {
        Hidden(canvas);
        auto& c = canvas.AddComponent<screens::PanelsController>();
        auto& shown = canvas.CreateChild("Below").AddComponent<Panel>();
        c.panels = std::vector<host::Ref<Panel>>{&shown};
        c.initialPanel = &shown;
        return c;
    }
    // Activating the canvas is the last step, once the dialog has its mode, buttons and text. A
    // component added to the canvas after this would start at once, before its references could be
    // set.
    screens::ChoicePanel& AddDialog() {
        auto& d = dialogObject.AddComponent<screens::ChoicePanel>();
        d.mode = ui::AppearMode::Scale;
        d.yesButton = &yes;
        d.noButton = &no;
        d.choiceText = &text;
        canvas.SetActive(true);
        return d;
    }
    void Show() {
        // The callback holds the address of this struct, so a DialogScene must stay where it is
        // while the dialog can still call back.
        dialog.ShowChoice("Stoppen?", [this](bool choice) { choices.push_back(choice); });
        // One second gives the scale animation time to finish, so a test starts from a dialog at
        // rest.
        scene.RunFor(1);
    }
};

}  // namespace

// The dialog is not in the controller's panel list. Showing it must leave the panel below active,
// since that is the one the user returns to.
TEST(ChoicePanel, ShowsOnTopWithoutChangingTheActivePanel) {
    DialogScene s;
    Panel* below = s.controller.GetActivePanel();
    ASSERT_NE(below, nullptr);
    s.Show();
    EXPECT_TRUE(s.dialog.visible);
    EXPECT_EQ(s.text.GetText(), "Stoppen?");
    EXPECT_EQ(s.controller.GetActivePanel(), below);
}

TEST(ChoicePanel, AChoiceIsLoggedHidesTheDialogAndReachesTheCallback) {
    struct Case {
        bool yes;
        std::string logged;
    };
    for (const Case& k : {Case{true, "ChoicePanel (ChoicePanel) Choose True"},
                          Case{false, "ChoicePanel (ChoicePanel) Choose False"}}) {
        SCOPED_TRACE(k.logged);
        DialogScene s;
        s.Show();
        // Opened after Show, so the expected line can come from the click alone.
        LogCapture log;
        (k.yes ? s.yes : s.no).Click();
        EXPECT_TRUE(log.Contains(LogLevel::Info, k.logged));
        // No time has passed since the click: visible turns false at once, while the object itself
        // stays active until the hide animation ends.
        EXPECT_FALSE(s.dialog.visible);
        EXPECT_EQ(s.choices, std::vector<bool>{k.yes});
    }
}

TEST(ChoicePanel, CallbackStaysSetUntilTheHideAnimationEnds) {
    DialogScene s;
    s.Show();
    s.yes.Click();
    s.no.Click();  // the hide is still running: the buttons still answer
    EXPECT_EQ(s.choices, (std::vector<bool>{true, false}));
    s.scene.RunFor(1);
    EXPECT_FALSE(s.dialogObject.ActiveSelf());
    // The dialog is off and its callback released by now, so this click must add nothing and the
    // count stays at 2.
    s.yes.Click();
    EXPECT_EQ(s.choices.size(), 2u);

    // Shown again: bound exactly once more, not twice.
    s.Show();
    // One click, one new entry: three in total. If showing the dialog again added a second binding
    // next to the first, this click would make it four.
    s.no.Click();
    EXPECT_EQ(s.choices, (std::vector<bool>{true, false, false}));
}

// A null callback is a valid argument: the click must skip the call and still hide the dialog.
TEST(ChoicePanel, ChoosingWithoutCallbackOnlyHides) {
    DialogScene s;
    s.dialog.ShowChoice("Stoppen?", nullptr);
    s.scene.RunFor(1);
    s.yes.Click();
    EXPECT_FALSE(s.dialog.visible);
}

namespace {
// Fills in the colour text alone; the theme turns it into a Color. For "#336699" the red channel
// is 0x33 = 51, and 51 / 255 = 0.2.
content::ThemeEntry ThemeOfColor(const char* html) {
    content::ThemeEntry theme;
    theme.ColorString = html;
    return theme;
}

// Compares by channel with a small tolerance, because parsed and mixed colours are float results
// that need not match a literal exactly.
void ExpectNear(Color actual, Color expected) {
    EXPECT_NEAR(actual.r, expected.r, 1e-5);
    EXPECT_NEAR(actual.g, expected.g, 1e-5);
    EXPECT_NEAR(actual.b, expected.b, 1e-5);
    EXPECT_NEAR(actual.a, expected.a, 1e-5);
}

struct ColorerScene {
    host::Scene scene;
    Object& root = scene.CreateObject("Root");

    DynamicColorer& Add(const std::string& name, DynamicColorer::ColorName colorName,
                        Object* parent = nullptr) {
        Object& o = (parent ? *parent : root).CreateChild(name);
        auto& image = o.AddComponent<host::Image>();
        // Clear marks an image that has not been coloured, so a test can tell "left alone" from
        // "given a colour".
        image.SetColor(Color::Clear());
        auto& colorer = o.AddComponent<DynamicColorer>();
        colorer.colorName = colorName;
        colorer.graphic = &image;
        return colorer;
    }
};
}  // namespace

TEST(DynamicColorer, ThemeColourGoesOnlyWhereItsNameSays) {
    ColorerScene s;
    const content::ThemeEntry theme = ThemeOfColor("#336699");  // (0.2, 0.4, 0.6, 1)
    auto& main = s.Add("Main", DynamicColorer::ColorName::ThemeColor);
    auto& light = s.Add("Light", DynamicColorer::ColorName::SecondaryThemeColor);
    auto& result = s.Add("Result", DynamicColorer::ColorName::ChapterResultColor);
    for (DynamicColorer* c : {&main, &light, &result}) c->SetThemeColor(theme);
    ExpectNear(main.graphic->GetColor(), {0.2f, 0.4f, 0.6f, 1});
    // The light colour is one tenth of the theme colour on white: red is 1 - (1 - 0.2) * 0.1 =
    // 0.92, and green and blue give 0.94 and 0.96 the same way.
    ExpectNear(light.graphic->GetColor(), {0.92f, 0.94f, 0.96f, 1});
    EXPECT_EQ(result.graphic->GetColor(), Color::Clear());
}

TEST(DynamicColorer, ResultColourGoesEverywhereAndNoResultChangesNothing) {
    ColorerScene s;
    LogCapture quiet;  // grading an odd-length result logs; not what this test is about
    const quiz::QuizResult given(7, 7);
    for (auto name :
         {DynamicColorer::ColorName::ThemeColor, DynamicColorer::ColorName::SecondaryThemeColor,
          DynamicColorer::ColorName::ChapterResultColor}) {
        auto& colorer = s.Add("C", name);
        // Must come before the real result: the check relies on the image still being clear. The
        // expected colour below is asked from the result itself, so this test does not fix the
        // colour of a grade.
        colorer.SetResultColor(std::nullopt);
        EXPECT_EQ(colorer.graphic->GetColor(), Color::Clear());
        colorer.SetResultColor(given);
        EXPECT_EQ(colorer.graphic->GetColor(), given.GetColor());
    }
}

// The dialog has not been shown here, so both images sit below a switched-off object, and the
// first is switched off itself. The search has to include inactive children. The second is active
// and still stays clear, so the colour name decides and not the active state.
TEST(ChoicePanel, ColorChildrenReachesHiddenThemeColourersOnly) {
    DialogScene s;
    const content::ThemeEntry theme = ThemeOfColor("#336699");
    auto addColorer = [&](const std::string& name, DynamicColorer::ColorName colorName,
                          bool active) -> host::Image& {
        Object& o = s.dialogObject.CreateChild(name);
        o.SetActive(active);
        auto& image = o.AddComponent<host::Image>();
        image.SetColor(Color::Clear());
        auto& colorer = o.AddComponent<DynamicColorer>();
        colorer.colorName = colorName;
        colorer.graphic = &image;
        return image;
    };
    host::Image& hidden = addColorer("Hidden", DynamicColorer::ColorName::ThemeColor, false);
    host::Image& light = addColorer("Light", DynamicColorer::ColorName::SecondaryThemeColor, true);
    s.dialog.ColorChildren(theme);
    ExpectNear(hidden.GetColor(), theme.GetColor());
    EXPECT_EQ(light.GetColor(), Color::Clear());
}

TEST(HeaderText, SetShowsTheTextOnTheSingleHeader) {
    host::Scene scene;
    Object& o = scene.CreateObject("Header");
    auto& label = o.AddComponent<host::Text>();
    auto& header = o.AddComponent<screens::HeaderText>();
    header.header = &label;
    // An assert and not an expect, because the next line calls through this pointer. No frame has
    // run: the header registers itself as soon as it is added to an active object.
    ASSERT_EQ(screens::HeaderText::Instance(), &header);
    screens::HeaderText::Instance()->Set("Biologie");
    EXPECT_EQ(label.GetText(), "Biologie");
}
