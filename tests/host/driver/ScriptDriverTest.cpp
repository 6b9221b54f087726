#include <gtest/gtest.h>

#include <sstream>

#include "host/driver/SceneDump.h"
#include "host/driver/ScriptDriver.h"
#include "host/gui/Button.h"
#include "host/gui/Canvas.h"
#include "host/gui/CanvasGroup.h"
#include "host/gui/GuiSystem.h"
#include "host/gui/Image.h"
#include "host/gui/InputField.h"
#include "host/gui/Label.h"
#include "host/gui/Text.h"
#include "tests/support/Gui.h"

using namespace host;

namespace {

// Counts frames and the back key as a panel hook would see them.
class KeyWatcher : public Component {
    HOST_COMPONENT(KeyWatcher)
public:
    int framesHeld = 0;
    int frames = 0;

protected:
    void Update() override {
        // Counts each update, so the total shows how many frames a script really advanced.
        ++frames;
        if (GetScene().Input().IsKeyHeld(Key::Escape)) ++framesHeld;
    }
};

class QuitWatcher : public Component {
    HOST_COMPONENT(QuitWatcher)
public:
    // Must be set before the application quits, since the hook writes through it without a check.
    bool* quit = nullptr;

protected:
    void OnApplicationQuit() override { *quit = true; }
};

}  // namespace

// A 400 x 800 screen, canvas at scale 1: a login-like screen with a name
// field and two buttons, one of them under a panel group that can hide it.
struct DriverScene {
    Scene scene;
    Object& canvas = scene.CreateObject("Canvas");
    PreferenceStore store;
    std::ostringstream out;
    std::ostringstream errors;
    std::vector<std::string> clicked;
    std::vector<std::string> edits;
    InputField* field = nullptr;
    KeyWatcher* watcher = nullptr;
    bool quit = false;

    DriverScene() {
        scene.SetScreenSize({400, 800});
        canvas.AddComponent<Canvas>();
        watcher = &canvas.AddComponent<KeyWatcher>();
        canvas.AddComponent<QuitWatcher>().quit = &quit;
        Label& title = Make("Title", &canvas, {0, 700}, {400, 50}).AddComponent<Label>();
        // The markup is not part of what the dump prints: the test expects plain "Welkom".
        title.SetText("<b>Welkom</b>");
        MakeButton("Start", &canvas, {0, 100});
        // The footer is 100 high and ends where the Start button begins. Its two buttons of 200
        // fill the width side by side, so no button covers another.
        Object& footer = Make("Footer", &canvas, {0, 0}, {400, 100});
        footer.AddComponent<CanvasGroup>();
        MakeButton("Thema's", &footer, {0, 0});
        MakeButton("Twee\nregels", &footer, {200, 0});

        Object& fieldObject = Make("NameField", &canvas, {0, 400}, {400, 50});
        fieldObject.AddComponent<Image>();
        field = &fieldObject.AddComponent<InputField>();
        field->textComponent = &Make("Text", &fieldObject, {0, 0}, {400, 50}).AddComponent<Text>();
        // Records the whole text after each change, which shows whether typing arrives one
        // character at a time.
        field->OnValueChanged.Add([this](const std::string& t) { edits.push_back(t); });
    }

    Object& Make(const std::string& name, Object* parent, Vector2 at, Vector2 size) {
        return testsupport::PinnedBox(scene, name, parent, at, size);
    }

    // The object is named after its text, as in "StartButton", and tests find it by that name.
    // Text and click record use the same string, so a click is checked by what the button says.
    Button& MakeButton(const std::string& text, Object* parent, Vector2 at) {
        Object& o = Make(text + "Button", parent, at, {200, 80});
        o.AddComponent<Image>();
        Button& b = o.AddComponent<Button>();
        Make("Label", &o, {0, 0}, {200, 80}).AddComponent<Label>().SetText(text);
        b.OnClick.Add([this, text] { clicked.push_back(text); });
        return b;
    }

    // Built anew on each call, so a test can change its copy. The store and the error stream are
    // passed by address and stay shared with the scene, and the panel list is fixed to make dumps
    // predictable.
    ScriptDriver::Options Options() {
        ScriptDriver::Options o;
        o.preferences = &store;
        o.errors = &errors;
        o.panelNames = [](Scene&) { return std::vector<std::string>{"LoginPanel"}; };
        return o;
    }

    // Gives the driver's exit code: in these tests 0 for success, 2 for a bad line or script file,
    // 3 for a target not found and 4 for a failed screenshot.
    int RunScript(const std::string& script, ScriptDriver::Options options) {
        std::istringstream in(script);
        return ScriptDriver(scene, in, out, std::move(options)).Run();
    }
    int RunScript(const std::string& script) { return RunScript(script, Options()); }

    // Runs lines without the quit at the end, so a test can go on; the exit
    // code of a line that stops, or -1.
    int RunLines(const std::string& script) {
        std::istringstream in(script), none;
        ScriptDriver driver(scene, none, out, Options());
        std::string line;
        while (std::getline(in, line))
            if (const auto code = driver.RunLine(line)) return *code;
        return -1;
    }
};

struct DriverFixture : ::testing::Test, DriverScene {};

TEST_F(DriverFixture, DumpPrintsPanelsTextsButtonsAndFieldsInDrawOrder) {
    EXPECT_EQ(RunScript("frames 1\ndump\n"), 0);
    EXPECT_EQ(out.str(),
              "{\"panels\": [\"LoginPanel\"], "
              "\"texts\": [\"Welkom\", \"Start\", \"Thema's\", \"Twee\\nregels\"], "
              "\"buttons\": [{\"text\": \"Start\", \"interactable\": true}, "
              "{\"text\": \"Thema's\", \"interactable\": true}, "
              "{\"text\": \"Twee\\nregels\", \"interactable\": true}], "
              "\"fields\": [{\"text\": \"\", \"focused\": false}], \"focus\": null}\n");
    EXPECT_TRUE(quit) << "the end of the script quits";
}

TEST_F(DriverFixture, ClickTapsTheButtonThroughHitTesting) {
    EXPECT_EQ(RunLines("click Start\nclick Twee\\nregels  # a comment\nclick Thema's\n"), -1);
    EXPECT_EQ(clicked, (std::vector<std::string>{"Start", "Twee\nregels", "Thema's"}));

    // A button that cannot take the tap: found, tapped, nothing happens.
    clicked.clear();
    Object& footer = *canvas.Find("Footer");
    footer.GetComponent<CanvasGroup>()->SetInteractable(false);
    EXPECT_EQ(RunLines("click Thema's\n"), -1);
    EXPECT_TRUE(clicked.empty());

    // A cover on top would take the tap: no tap reaches the button, so as
    // `layout` calls it unreachable, click finds no button to tap.
    Object& cover = Make("Cover", &canvas, {0, 0}, {400, 800});
    cover.AddComponent<Image>();
    EXPECT_EQ(RunLines("click Start\n"), ScriptDriver::EXIT_NOT_FOUND);
    EXPECT_TRUE(clicked.empty());
    cover.SetActive(false);
    EXPECT_EQ(RunScript("click Start\n"), 0);
    EXPECT_EQ(clicked, (std::vector<std::string>{"Start"}));
}

TEST(ScriptDriver, ClickFailsWithExitThreeWhenNoVisibleButtonHoldsTheText) {
    struct Case {
        std::string what, text;
        std::function<void(Object&)> hide;
    };
    const Case cases[] = {
        {"no such text", "Begin", [](Object&) {}},
        {"a label only part of the text", "Sta", [](Object&) {}},
        {"inactive", "Start", [](Object& b) { b.SetActive(false); }},
        {"off the screen", "Start",
         [](Object& b) {
             b.Transform().SetAnchoredPosition({-800, 100});
         }},
        {"under a transparent group", "Start",
         [](Object& b) { b.AddComponent<CanvasGroup>().SetAlpha(0); }},
        {"label disabled", "Start",
         [](Object& b) { b.GetComponentInChildren<Label>()->SetEnabled(false); }},
    };
    for (const Case& c : cases) {
        // Each case spoils the scene in its own way, so each gets a new one.
        DriverScene s;
        c.hide(*s.canvas.Find("StartButton"));
        // The dump after the failing click must leave no trace: the output holds the error line
        // alone, and the same line goes to the error stream.
        EXPECT_EQ(s.RunScript("click " + c.text + "\ndump\n"), 3) << c.what;
        EXPECT_EQ(s.out.str(), "error: no button \"" + c.text + "\"\n") << c.what;
        EXPECT_EQ(s.errors.str(), s.out.str()) << c.what;
        EXPECT_TRUE(s.clicked.empty()) << c.what;
    }
}

TEST_F(DriverFixture, TypeFocusesTheFirstFieldAndEditsOneCharacterAtATime) {
    EXPECT_EQ(RunLines("type Anné\ndump\n"), -1);
    // The accented letter takes two bytes in UTF-8 but arrives as one edit, so typing goes by
    // characters and never shows half a letter.
    EXPECT_EQ(edits, (std::vector<std::string>{"A", "An", "Ann", "Anné"}));
    EXPECT_NE(out.str().find("\"fields\": [{\"text\": \"Anné\", \"focused\": true}]"),
              std::string::npos)
        << out.str();
    // A key held for frames is one press: the field erases once.
    edits.clear();
    // This is a second driver on the same scene; the focus and the text belong to the field and
    // carry over.
    EXPECT_EQ(RunScript("key backspace 3\nkey enter\n"), 0);
    EXPECT_EQ(edits, (std::vector<std::string>{"Ann"}));
    EXPECT_FALSE(field->IsFocused()) << "enter submits and ends the focus";
}

TEST_F(DriverFixture, TypeWithoutAFieldFails) {
    // A field that takes no input is passed over, and with no other field to type into the command
    // fails.
    field->SetInteractable(false);
    EXPECT_EQ(RunScript("type x\n"), 3);
    EXPECT_EQ(out.str(), "error: no input field\n");
}

TEST_F(DriverFixture, KeyHoldsForTheGivenFramesAndFramesAndWaitAdvanceTime) {
    EXPECT_EQ(RunScript("key escape 5\nframes 3\nwait 0.5\n"), 0);
    EXPECT_EQ(watcher->framesHeld, 5);
    // Half a second at 60 frames a second is 30 frames, so the script advances 38 in all and the
    // clock ends at 38 / 60.
    EXPECT_EQ(watcher->frames, 5 + 3 + 30);
    EXPECT_NEAR(scene.Time(), (5 + 3 + 30) / 60.0, 1e-9);
}

TEST_F(DriverFixture, PrefsPrintsTheStoreAsOneObjectLine) {
    EXPECT_EQ(RunLines("prefs\n"), -1);
    store.SetString("PlayerName", "Anna \"A\"");
    store.SetString("chapter_3_result", "{\"totalQuestions\":5}");
    // The first run printed {} for the empty store, and this one adds its line to the same stream.
    // Quotes inside values come out escaped, so stored JSON stays one string.
    EXPECT_EQ(RunScript("prefs\n"), 0);
    EXPECT_EQ(out.str(),
              "{}\n{\"PlayerName\": \"Anna \\\"A\\\"\", "
              "\"chapter_3_result\": \"{\\\"totalQuestions\\\":5}\"}\n");
}

TEST_F(DriverFixture, QuitStopsTheScriptAndBadLinesStopWithExitTwo) {
    EXPECT_EQ(RunScript("quit\ndump\n"), 0);
    EXPECT_TRUE(quit);
    EXPECT_EQ(out.str(), "");

    // Counts that would wrap round or never end are bad lines too.
    const std::string bad[] = {
        "jump 3",       "frames -1",         "frames x",   "wait soon",        "key 0",
        "key escape 0", "frames 3000000000", "wait 1e300", "key q 99999999999"};
    for (const std::string& line : bad) {
        DriverScene fresh;
        EXPECT_EQ(fresh.RunScript(line + "\ndump\n"), 2) << line;
        EXPECT_EQ(fresh.out.str().rfind("error: ", 0), 0u) << line;
        EXPECT_EQ(fresh.out.str().find("panels"), std::string::npos) << "stopped at " << line;
    }
}

TEST_F(DriverFixture, ScreenshotGoesThroughTheHookUnderTheScreenshotFolder) {
    ScriptDriver::Options options = Options();
    std::vector<std::filesystem::path> written;
    options.screenshotFolder = "/tmp/shots";
    // Stands in for a display layer: it notes the path and reports success without writing a file.
    options.screenshot = [&](const std::filesystem::path& p, std::string&) {
        written.push_back(p);
        return true;
    };
    {
        std::istringstream in("screenshot a.png\nscreenshot /abs/b.png\n");
        EXPECT_EQ(ScriptDriver(scene, in, out, options).Run(), 0);
    }
    // The relative name is joined to the folder, while the absolute path is used as it is.
    EXPECT_EQ(written, (std::vector<std::filesystem::path>{"/tmp/shots/a.png", "/abs/b.png"}));

    // Without a display layer: an error, the script goes on, the run fails.
    EXPECT_EQ(RunScript("screenshot c.png\ndump\n"), 4);
    EXPECT_EQ(out.str().rfind("error: cannot write screenshot", 0), 0u) << out.str();
    EXPECT_NE(out.str().find("panels"), std::string::npos);
}

TEST_F(DriverFixture, OutputIsFlushedAfterEveryCommand) {
    // A stream buffer that records what had arrived at each flush.
    struct Recording : std::stringbuf {
        std::vector<std::string> atFlush;
        // Called on each flush of the stream. It keeps a copy of all the text so far, so each
        // entry shows what a reader would have had by then.
        int sync() override {
            atFlush.push_back(str());
            return 0;
        }
    } buffer;
    std::ostream stream(&buffer);
    std::istringstream in("dump\nframes 1\ndump\n");
    ScriptDriver(scene, in, stream, Options()).Run();
    ASSERT_GE(buffer.atFlush.size(), 3u);
    // A dump is one line, so one line has arrived after the first command. The frames command
    // prints nothing but flushes too, which makes the third flush the one that holds both dumps.
    EXPECT_EQ(std::count(buffer.atFlush[0].begin(), buffer.atFlush[0].end(), '\n'), 1);
    EXPECT_EQ(std::count(buffer.atFlush[2].begin(), buffer.atFlush[2].end(), '\n'), 2);
}

TEST_F(DriverFixture, RunFileReportsAMissingScript) {
    // A script that cannot be opened ends with the same code as a bad line, and the message names
    // the path.
    EXPECT_EQ(ScriptDriver::RunFile(scene, "/nonexistent/script.txt", out, Options()), 2);
    EXPECT_EQ(out.str(), "error: cannot read script \"/nonexistent/script.txt\"\n");
}

// The browser page runs these on the real clock while the pupil's time runs,
// so they must neither run a frame nor move app time; anything else hands
// the clock to the driver.
TEST_F(DriverFixture, OnlyLookingCommandsRunNoFrame) {
    ScriptDriver::Options options = Options();
    options.screenshot = [](const std::filesystem::path&, std::string&) { return true; };
    std::istringstream none;
    ScriptDriver driver(scene, none, out, std::move(options));
    driver.RunLine("frames 2");
    const std::uint64_t frames = scene.FrameCount();
    const double time = scene.Time();
    for (const char* line : {"dump", "layout", "prefs", "screenshot shot.png", "  dump  # look"}) {
        EXPECT_TRUE(ScriptDriver::OnlyLooks(line)) << line;
        EXPECT_EQ(driver.RunLine(line), std::nullopt) << line;
        EXPECT_EQ(scene.FrameCount(), frames) << line;
        EXPECT_EQ(scene.Time(), time) << line;
    }
    EXPECT_EQ(watcher->frames, 2);
    for (const char* line : {"frames 1", "wait 0", "click Start", "type a", "key escape", "tap 1 2",
                             "drag 1 2 3 4", "quit", "dumps", "# dump", ""})
        EXPECT_FALSE(ScriptDriver::OnlyLooks(line)) << line;
}

namespace {

// The "focus" member of the last dump line written to `out`.
std::string FocusOf(const std::ostringstream& out) {
    const std::string text = out.str();
    const std::size_t line = text.rfind("{\"panels\"");
    const std::size_t at = text.find("\"focus\": ", line);
    if (line == std::string::npos || at == std::string::npos) return "<no dump>";
    return text.substr(at + 9, text.find('\n', at) - at - 10);
}

std::size_t RingFills(Scene& scene) {
    GuiSystem& gui = GuiSystem::Of(scene);
    const auto ring = reinterpret_cast<std::uintptr_t>(&gui.Keyboard());
    std::size_t count = 0;
    for (const DrawCommand& c : gui.BuildDrawList().commands)
        if (const auto* image = std::get_if<ImageCommand>(&c); image && image->sourceId == ring)
            ++count;
    return count;
}

}  // namespace

TEST_F(DriverFixture, TabAndTheArrowsWalkTheItemsAndEnterOrSpacePressesTheFocusedOne) {
    // Reading order is draw order: Start, the footer's two, then the field.
    const struct {
        const char* key;
        const char* focus;
    } steps[] = {{"tab", "\"Start\""},
                 {"tab", "\"Thema's\""},
                 {"tab", "\"Twee\\nregels\""},
                 {"shift+tab", "\"Thema's\""},
                 {"right", "\"Twee\\nregels\""},
                 {"left", "\"Thema's\""},
                 // Start stands straight above Thema's, diagonally above the other.
                 {"up", "\"Start\""},
                 {"down", "\"Thema's\""},
                 {"shift+tab", "\"Start\""},
                 {"shift+tab", "\"\""},  // round to the end: the empty field
                 {"tab", "\"Start\""}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.key);
        EXPECT_EQ(RunLines(std::string("key ") + step.key + "\ndump\n"), -1);
        EXPECT_EQ(FocusOf(out), step.focus);
    }
    EXPECT_TRUE(field->IsFocused() == false);
    EXPECT_EQ(RingFills(scene), 4u) << "the ring is drawn round the focused item";

    EXPECT_EQ(RunLines("key enter\nkey tab\nkey space\n"), -1);
    EXPECT_EQ(clicked, (std::vector<std::string>{"Start", "Thema's"}));

    // Tab onto the field takes the typing there; Tab leaves it again.
    EXPECT_EQ(RunLines("key tab\nkey tab\ntype ab\n"), -1);
    EXPECT_TRUE(field->IsFocused());
    EXPECT_EQ(field->GetText(), "ab");
    EXPECT_EQ(RunLines("key tab\ndump\n"), -1);
    EXPECT_EQ(FocusOf(out), "\"Start\"");
    EXPECT_FALSE(field->IsFocused());

    // A tap ends keyboard use: no ring, no focus until the next Tab.
    EXPECT_EQ(RunLines("tap 399 10\ndump\n"), -1);
    EXPECT_EQ(FocusOf(out), "null");
    EXPECT_EQ(RingFills(scene), 0u);
    clicked.clear();
    EXPECT_EQ(RunLines("key enter\n"), -1);
    EXPECT_TRUE(clicked.empty()) << "Enter with nothing focused presses nothing";
}

TEST_F(DriverFixture, KeyboardFocusSkipsWhatCannotBeTappedAndIsNeverLost) {
    // Not interactable, or under a cover: skipped.
    canvas.Find("Footer")->GetComponent<CanvasGroup>()->SetInteractable(false);
    Object& cover = Make("Cover", &canvas, {0, 80}, {400, 120});
    cover.AddComponent<Image>();
    EXPECT_EQ(RunLines("key tab\ndump\nkey tab\ndump\n"), -1);
    EXPECT_EQ(FocusOf(out), "\"\"") << "only the field is left";
    canvas.Find("Footer")->GetComponent<CanvasGroup>()->SetInteractable(true);
    cover.SetActive(false);

    // A dialog over the screen takes the focus at its first item and gives
    // it back to what had it when it goes.
    EXPECT_EQ(RunLines("key tab\nkey tab\ndump\n"), -1);
    EXPECT_EQ(FocusOf(out), "\"Thema's\"");
    Object& dialog = Make("Dialog", &canvas, {0, 0}, {400, 800});
    dialog.AddComponent<Image>();
    Button& yes = MakeButton("Ja", &dialog, {100, 300});
    EXPECT_EQ(RunLines("frames 1\ndump\n"), -1);
    EXPECT_EQ(FocusOf(out), "\"Ja\"");
    EXPECT_EQ(RunLines("key tab\ndump\n"), -1);
    EXPECT_EQ(FocusOf(out), "\"Ja\"") << "Tab stays inside the dialog";
    (void)yes;
    dialog.SetActive(false);
    EXPECT_EQ(RunLines("frames 1\ndump\n"), -1);
    EXPECT_EQ(FocusOf(out), "\"Thema's\"");

    // The focused item goes with its screen: the first item takes it.
    canvas.Find("Footer")->SetActive(false);
    EXPECT_EQ(RunLines("frames 1\ndump\n"), -1);
    EXPECT_EQ(FocusOf(out), "\"Start\"");
}
