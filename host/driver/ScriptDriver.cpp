/*
 * Runs a text script against a scene, turning each line into simulated input, frames to run or a
 * line of JSON on the output. Run reads the lines and hands each to RunLine, which strips the
 * comment, splits off the command word and passes the rest to a handler. Handlers act through the
 * scene's input and then run frames, so input and time advance together. An empty result means
 * carry on; a number ends the script with that exit code. Failed screenshots don't stop the
 * script: they set a flag that Quit turns into the exit code.
 */
#include "host/driver/ScriptDriver.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <iostream>
#include <utility>

#include "host/core/FloatChars.h"
#include "host/driver/LayoutReport.h"
#include "host/driver/SceneDump.h"
#include "host/gui/GuiSystem.h"

namespace host {

namespace {

// Returns a view into the caller's characters, so it lives only as long as they do; a blank string
// gives an empty view. Carriage returns count as blank because std::getline leaves them on lines
// that end in CR LF.
std::string_view Trim(std::string_view s) {
    const auto notBlank = [](char c) { return c != ' ' && c != '\t' && c != '\r' && c != '\n'; };
    while (!s.empty() && !notBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && !notBlank(s.back())) s.remove_suffix(1);
    return s;
}

// A comment starts at a "#" that opens the line or follows a blank, so that
// "C#" in a button text survives.
std::string_view WithoutComment(std::string_view line) {
    // For "click C# # note" the first "#" follows a letter and stays, the second follows a blank,
    // so "click C# " is returned and the caller trims the tail.
    for (std::size_t i = 0; i < line.size(); ++i)
        if (line[i] == '#' && (i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t'))
            return line.substr(0, i);
    return line;
}

// A script runs at most an hour of app time per command: a mistyped count
// must end in an error, not in a run that never ends or wraps round.
constexpr double MAX_SECONDS = 3600;
// 3600 seconds at 60 frames each make 216000, the number quoted in the error texts below; change
// them together.
constexpr long MAX_FRAMES = long(MAX_SECONDS * 60);

// The whole argument has to be digits: "12x" fails because parsing stops before the end, an empty
// argument because there is nothing to parse. Zero passes, so a caller that needs at least one
// frame checks for it.
std::optional<long> ParseCount(std::string_view s) {
    long value = 0;
    const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (error != std::errc() || end != s.data() + s.size() || value < 0 || value > MAX_FRAMES)
        return std::nullopt;
    return value;
}

std::optional<double> ParseSeconds(std::string_view s) {
    double value = 0;
    // The comparisons are written negated so that NaN, for which every comparison is false, is
    // refused as well.
    if (!ParseWholeFloat(s, value) || !(value >= 0) || !(value <= MAX_SECONDS)) return std::nullopt;
    return value;
}

// Exactly `count` finite numbers between blanks, within a sane pixel range.
std::optional<std::vector<float>> ParseNumbers(std::string_view s, std::size_t count) {
    constexpr float MAX_PIXELS = 100000;
    std::vector<float> numbers;
    while (true) {
        s = Trim(s);
        if (s.empty()) break;
        const std::size_t end = s.find_first_of(" \t");
        const std::string_view word = s.substr(0, end);
        float value = 0;
        if (!ParseWholeFloat(word, value) || !std::isfinite(value) || std::abs(value) > MAX_PIXELS)
            return std::nullopt;
        numbers.push_back(value);
        // No blank after this word means it was the last one; remove_prefix must not be called
        // with npos.
        if (end == std::string_view::npos) break;
        s.remove_prefix(end);
    }
    // Checked after the loop so that too many numbers are refused just like too few.
    if (numbers.size() != count) return std::nullopt;
    return numbers;
}

// Only a backslash followed by "n" is replaced; any other backslash, including one at the end,
// stays as it is.
std::string Unescape(std::string_view text) {
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            result += '\n';
            ++i;
        } else {
            result += text[i];
        }
    }
    return result;
}

constexpr std::pair<std::string_view, Key> KEY_NAMES[] = {
    {"escape", Key::Escape}, {"q", Key::Q},
    {"enter", Key::Enter},   {"backspace", Key::Backspace},
    {"tab", Key::Tab},       {"shift+tab", Key::BackTab},
    {"space", Key::Space},   {"up", Key::Up},
    {"down", Key::Down},     {"left", Key::Left},
    {"right", Key::Right},   {"1", Key::Digit1},
    {"2", Key::Digit2},      {"3", Key::Digit3},
    {"4", Key::Digit4},      {"5", Key::Digit5},
    {"6", Key::Digit6},      {"7", Key::Digit7},
    {"8", Key::Digit8},      {"9", Key::Digit9}};

// Names match exactly, in lower case: "tab" is found, "Tab" is not.
std::optional<Key> KeyNamed(std::string_view name) {
    for (const auto& [known, key] : KEY_NAMES)
        if (name == known) return key;
    return std::nullopt;
}

}  // namespace

// The scene and both streams are kept as references, and the options may hold plain pointers to a
// store and an error stream, so all of these must outlive the driver.
ScriptDriver::ScriptDriver(Scene& scene, std::istream& in, std::ostream& out, Options options)
    : scene(scene), in(in), out(out), options(std::move(options)) {}

int ScriptDriver::Run() {
    std::string line;
    while (std::getline(in, line)) {
        if (const auto code = RunLine(line)) return *code;
    }
    return Quit().value_or(EXIT_OK);
}

// Cuts the line the same way as RunLine, so both see the same command word. Arguments are not
// checked: a line that starts with "layout" counts whatever follows. A new command that runs no
// frame has to be added here too.
bool ScriptDriver::OnlyLooks(std::string_view line) {
    line = Trim(WithoutComment(line));
    const std::string_view command = line.substr(0, line.find_first_of(" \t"));
    return command == "dump" || command == "layout" || command == "prefs" ||
           command == "screenshot";
}

std::optional<int> ScriptDriver::RunLine(std::string_view line) {
    line = Trim(WithoutComment(line));
    if (line.empty()) return std::nullopt;
    const std::size_t space = line.find_first_of(" \t");
    const std::string_view command = line.substr(0, space);
    // Blanks inside the argument survive, so "click  Play now" looks for "Play now".
    const std::string_view argument =
        space == std::string_view::npos ? std::string_view{} : Trim(line.substr(space + 1));

    std::optional<int> stop;
    if (command == "frames") {
        const auto count = ParseCount(argument);
        if (!count)
            return Fail(EXIT_BAD_SCRIPT, "frames needs a whole number up to 216000, not \"" +
                                             std::string(argument) + "\"");
        // The limit in ParseCount keeps the value well inside a 32-bit int.
        scene.RunFrames(int(*count));
    } else if (command == "wait") {
        const auto seconds = ParseSeconds(argument);
        if (!seconds)
            return Fail(EXIT_BAD_SCRIPT,
                        "wait needs seconds up to 3600, not \"" + std::string(argument) + "\"");
        scene.RunFor(*seconds);
    } else if (command == "click") {
        stop = Click(argument);
    } else if (command == "type") {
        stop = Type(argument);
    } else if (command == "key") {
        stop = PressKey(argument);
    } else if (command == "dump") {
        std::vector<std::string> panels;
        if (options.panelNames) panels = options.panelNames(scene);
        out << SceneDump::Of(scene, std::move(panels)).ToJsonLine() << '\n';
    } else if (command == "layout") {
        // What changed since the last frame (the screen's size or scale
        // before the first one) is laid out before it is reported.
        GuiSystem::Of(scene).RunLayout();
        out << LayoutReport::Of(scene).ToJsonLine() << '\n';
    } else if (command == "tap") {
        const auto numbers = ParseNumbers(argument, 2);
        if (!numbers)
            return Fail(EXIT_BAD_SCRIPT,
                        "tap needs two numbers X Y, not \"" + std::string(argument) + "\"");
        Tap(FromScreen((*numbers)[0], (*numbers)[1]));
    } else if (command == "drag") {
        const auto numbers = ParseNumbers(argument, 4);
        if (!numbers)
            return Fail(EXIT_BAD_SCRIPT,
                        "drag needs four numbers X Y DX DY, not \"" + std::string(argument) + "\"");
        // The offset is added in screen pixels before the conversion, so a positive DY moves down.
        // On a screen 600 high, "drag 50 100 0 50" goes from y 500 to y 450 in scene space.
        Drag(FromScreen((*numbers)[0], (*numbers)[1]),
             FromScreen((*numbers)[0] + (*numbers)[2], (*numbers)[1] + (*numbers)[3]));
    } else if (command == "prefs") {
        const PreferenceStore& store =
            options.preferences != nullptr ? *options.preferences : PreferenceStore::Current();
        out << PreferencesJsonLine(store) << '\n';
    } else if (command == "screenshot") {
        Screenshot(argument);
    } else if (command == "quit") {
        stop = Quit();
    } else {
        return Fail(EXIT_BAD_SCRIPT, "unknown command \"" + std::string(command) + "\"");
    }
    // A program on the other end of a pipe waits for this output before it sends the next command.
    // The early returns through Fail skip this line, but Error flushes for itself.
    out.flush();
    return stop;
}

// Takes scene space, so screen pixels go through FromScreen first. Press and release get a frame
// each.
void ScriptDriver::Tap(Vector2 point) {
    scene.Input().PointerDown(point);
    scene.RunFrame();
    scene.Input().PointerUp(point);
    scene.RunFrame();
}

// Screen y counts down from the top and scene y up from the bottom: with a height of 600, y 100
// becomes 500.
Vector2 ScriptDriver::FromScreen(float x, float y) const {
    return {x, scene.ScreenSize().y - y};
}

void ScriptDriver::Drag(Vector2 from, Vector2 to) {
    scene.Input().PointerDown(from);
    scene.RunFrame();
    // Counting from 1 to DRAG_FRAMES puts the first move a tenth of the way along and the last at
    // the end point, so the pointer has arrived before it is lifted. With the press and the
    // release, a drag takes 12 frames.
    for (int i = 1; i <= DRAG_FRAMES; ++i) {
        const float t = float(i) / DRAG_FRAMES;
        scene.Input().PointerMove(from + (to - from) * t);
        scene.RunFrame();
    }
    scene.Input().PointerUp(to);
    scene.RunFrame();
}

std::optional<int> ScriptDriver::Click(std::string_view text) {
    const std::string wanted = Unescape(text);
    // Brings rectangles up to date with changes made since the last frame, before the button is
    // searched for and its tap point taken.
    GuiSystem::Of(scene).RunLayout();
    Button* button = FindVisibleButton(scene, wanted);
    if (button == nullptr) return Fail(EXIT_NOT_FOUND, "no button \"" + std::string(text) + "\"");
    // Where a finger would reach it, which is where `layout` says it does.
    Tap(*GuiSystem::Of(scene).TapPointOf(*button));
    return std::nullopt;
}

std::optional<int> ScriptDriver::Type(std::string_view text) {
    // A field that already has the focus is not tapped again; the text goes straight to it.
    if (!GuiSystem::Of(scene).HasTextFocus()) {
        InputField* field = FindVisibleField(scene);
        if (field == nullptr) return Fail(EXIT_NOT_FOUND, "no input field");
        Tap(*GuiSystem::Of(scene).TapPointOf(*field));
    }
    // One code point, one edit, one frame.
    for (std::size_t i = 0; i < text.size();) {
        // UTF-8 continuation bytes have 10 as their top two bits, so the count grows until the
        // next byte starts a new character. A two-byte letter such as "é" is sent whole, with n =
        // 2.
        std::size_t n = 1;
        while (i + n < text.size() && (static_cast<unsigned char>(text[i + n]) & 0xC0) == 0x80) ++n;
        scene.Input().TypeText(text.substr(i, n));
        scene.RunFrame();
        i += n;
    }
    return std::nullopt;
}

std::optional<int> ScriptDriver::PressKey(std::string_view arguments) {
    const std::size_t space = arguments.find_first_of(" \t");
    const std::string_view name = arguments.substr(0, space);
    const auto key = KeyNamed(name);
    if (!key)
        return Fail(EXIT_BAD_SCRIPT,
                    "unknown key \"" + std::string(name) +
                        "\" (escape, q, enter, backspace, tab, shift+tab, space, up, down, "
                        "left, right or 1 to 9)");
    long frames = 1;
    if (space != std::string_view::npos) {
        const auto count = ParseCount(Trim(arguments.substr(space + 1)));
        // Zero is refused here although ParseCount allows it: the key would be pressed and
        // released with no frame in between.
        if (!count || *count < 1)
            return Fail(EXIT_BAD_SCRIPT, "key needs a number of frames from 1 to 216000");
        frames = *count;
    }
    scene.Input().PressKey(*key);
    scene.RunFrames(int(frames));
    scene.Input().ReleaseKey(*key);
    return std::nullopt;
}

void ScriptDriver::Screenshot(std::string_view file) {
    if (file.empty()) {
        screenshotFailed = true;
        Error("screenshot needs a file name");
        return;
    }
    std::filesystem::path path{std::string(file)};
    // An absolute path is used as given; with no folder set, a relative one stays relative to the
    // working directory.
    if (path.is_relative() && !options.screenshotFolder.empty())
        path = options.screenshotFolder / path;
    if (!options.screenshot) {
        screenshotFailed = true;
        Error("cannot write screenshot \"" + path.string() +
              "\": this run has no display layer to take it");
        return;
    }
    std::string reason;
    if (!options.screenshot(path, reason)) {
        screenshotFailed = true;
        Error("cannot write screenshot \"" + path.string() + "\": " + reason);
    }
}

// Reached by the quit command and by the end of the script. A script stopped by a fatal error
// returns that error's code instead, even if a screenshot failed earlier.
std::optional<int> ScriptDriver::Quit() {
    scene.Quit();
    out.flush();
    return screenshotFailed ? EXIT_SCREENSHOT_FAILED : EXIT_OK;
}

void ScriptDriver::Error(const std::string& message) {
    out << "error: " << message << '\n';
    out.flush();
    // When both are the same stream, the message is printed once.
    if (options.errors != nullptr && options.errors != &out) {
        *options.errors << "error: " << message << '\n';
        options.errors->flush();
    }
}

// Lets a handler report and stop in a single return statement.
std::optional<int> ScriptDriver::Fail(int code, const std::string& message) {
    Error(message);
    return code;
}

int ScriptDriver::RunFile(Scene& scene, const std::string& file, std::ostream& out,
                          Options options) {
    if (file == "-") return ScriptDriver(scene, std::cin, out, std::move(options)).Run();
    std::ifstream stream(file);
    if (!stream) {
        // This driver never reads the stream; it exists so that the message reaches both the
        // output and the error stream.
        ScriptDriver driver(scene, stream, out, std::move(options));
        driver.Error("cannot read script \"" + file + "\"");
        return EXIT_BAD_SCRIPT;
    }
    return ScriptDriver(scene, stream, out, std::move(options)).Run();
}

}  // namespace host
