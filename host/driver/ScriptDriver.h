#pragma once

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/io/PreferenceStore.h"
#include "host/scene/Scene.h"

namespace host {

// Runs a script on a scene through real hit-testing and input, one command a
// line ("#" at the start of a line or after a blank starts a comment):
//
//   frames N          run N frames of 1/60 s
//   wait S            run frames of 1/60 s until S seconds have passed
//   click TEXT        tap the centre of the topmost visible button holding an
//                     active label showing exactly TEXT ("\n" stands for a
//                     line break): a press frame and a release frame; none:
//                     `error: no button "TEXT"`, exit 3
//   type TEXT         type TEXT into the focused field, one character (one
//                     edit, one frame) at a time; with no field focused, first
//                     tap the first visible, interactable field; none:
//                     `error: no input field`, exit 3
//   key NAME [N]      hold escape, q, enter, backspace, tab, shift+tab,
//                     space, up, down, left, right or 1 to 9 for N frames
//                     (default 1), then release it (at the next frame)
//   dump              print the scene (SceneDump) as one JSON line
//   prefs             print the preference store as one JSON object line
//   screenshot FILE   write a PNG of the current frame (relative FILE: under
//                     the screenshot folder) through the screenshot hook
//   quit              run the quit step and stop with exit code 0
//   tap X Y           a finger press and release at screen pixel (X, Y) from
//                     the top-left, through hit-testing (a frame each)
//   drag X Y DX DY    a finger pressed at (X, Y), moved by (DX, DY) over 10
//                     frames, then lifted
//   layout            print where labels and buttons lie (LayoutReport) as
//                     one JSON line
//
// The end of the script quits as quit does. The output is flushed after
// every command, so that a program can drive the scene over a pipe. Errors
// are printed as "error: ..." on the output and on the error stream. An
// unknown command or a malformed argument stops the script with exit code 2;
// a failed screenshot is reported and the script goes on, ending with exit
// code 4.
class ScriptDriver {
public:
    static constexpr int EXIT_OK = 0;
    static constexpr int EXIT_BAD_SCRIPT = 2;
    static constexpr int EXIT_NOT_FOUND = 3;
    static constexpr int EXIT_SCREENSHOT_FAILED = 4;

    // Writes a PNG of the current frame to the file; false with a reason
    // when it cannot.
    using ScreenshotHook =
        std::function<bool(const std::filesystem::path& file, std::string& error)>;

    struct Options {
        // The names for the dump's "panels": the app lists every panel whose
        // visible flag is set, in scene order. None: an empty list.
        std::function<std::vector<std::string>(Scene&)> panelNames;
        // Provided by the SDL layer; none: screenshot reports an error.
        ScreenshotHook screenshot;
        std::filesystem::path screenshotFolder;
        // None: PreferenceStore::Current().
        const PreferenceStore* preferences = nullptr;
        // Where errors go besides the output; none: only the output.
        std::ostream* errors = nullptr;
    };

    ScriptDriver(Scene& scene, std::istream& in, std::ostream& out, Options options);

    // Runs the script to its end, or to quit or a fatal error; returns the
    // exit code for the process.
    int Run();
    // Runs one line; the exit code when the script stops here.
    std::optional<int> RunLine(std::string_view line);

    // Whether the line is a command that only looks (dump, layout, prefs,
    // screenshot): it runs no frame and moves no time, so a caller on a real
    // clock (the browser's page) may run it and stay there.
    static bool OnlyLooks(std::string_view line);

    // Opens `file` ("-" for standard input) and runs it; exit code 2 with an
    // error when it cannot be read.
    static int RunFile(Scene& scene, const std::string& file, std::ostream& out, Options options);

private:
    std::optional<int> Click(std::string_view text);
    std::optional<int> Type(std::string_view text);
    std::optional<int> PressKey(std::string_view arguments);
    void Screenshot(std::string_view file);
    std::optional<int> Quit();
    std::optional<int> Fail(int code, const std::string& message);
    void Error(const std::string& message);
    void Tap(Vector2 point);
    void Drag(Vector2 from, Vector2 to);
    // Scene space from screen pixels counted from the top-left.
    Vector2 FromScreen(float x, float y) const;

    static constexpr int DRAG_FRAMES = 10;

    Scene& scene;
    std::istream& in;
    std::ostream& out;
    Options options;
    bool screenshotFailed = false;
};

}  // namespace host
