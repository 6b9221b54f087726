/*
 * Turns the command line into an Options value and writes the usage text. ParseOptions walks the
 * arguments once; each branch fetches its value, or refuses one, through two shared lambdas, so
 * both spellings behave alike for each option. The first bad argument ends the parse with `error`
 * set and no options returned. A repeated option overwrites the earlier one. The usage text and
 * the edition check draw on the same list of names, so they agree.
 */
#include "app/Options.h"

#include <charconv>
#include <string_view>

#include "content/AppName.h"

namespace app {

namespace {

// Succeeds only if the number uses up the whole text: "540px" stops at the "p" and gives nothing,
// as do empty text and a number too large for an int. A minus sign does parse, so the caller must
// still check the range.
std::optional<int> ParseSide(std::string_view text) {
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

// "norda|talma-one|talma-two"
std::string EditionChoices() {
    std::string choices;
    for (content::AppName name : content::AllAppNames())
        choices += (choices.empty() ? "" : "|") + content::FolderName(name);
    return choices;
}

}  // namespace

// The edition names are filled in, but the sizes and the default edition are typed out here.
// Change them together with MIN_WIDTH, MIN_HEIGHT and the defaults in Options.
std::string Usage() {
    return "usage: quiz-app [--edition " + EditionChoices() +
           " | --resources DIR]\n"
           "                [--data-dir DIR] [--seed N] [--headless] [--script FILE|-]\n"
           "                [--screenshot-dir DIR] [--size WxH] [--check] [--summary]\n"
           "                [--today YYYY-MM-DD] [--demo]\n"
           "  --edition         one of the shipped editions (default norda)\n"
           "  --resources       a resources folder in the same layout\n"
           "  --data-dir        where the pupil's name and results are kept\n"
           "  --seed            repeatable question draws\n"
           "  --headless        run without a display, on a virtual clock\n"
           "  --script          run driver commands from FILE (- for standard input)\n"
           "  --screenshot-dir  folder for the script's screenshots\n"
           "  --size            window or headless screen size in pixels (default 540x960,\n"
           "                    at least 320x480)\n"
           "  --check           check the content for authors and exit (1 on errors)\n"
           "  --summary         print what the edition loaded and exit\n"
           "  --today           the app's date, such as 2027-01-05 (default: the device's\n"
           "                    local date); practice of mistakes counts days from it\n"
           "  --demo            show the engine's demo scene (buttons, a field, a list)\n";
}

std::optional<Options> ParseOptions(int argc, const char* const* argv, std::string& error) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        std::optional<std::string_view> inlineValue;
        // Splits at the first "=", so "--data-dir=a=b" gives the value "a=b".
        if (const auto eq = arg.find('='); arg.starts_with("--") && eq != arg.npos) {
            inlineValue = arg.substr(eq + 1);
            arg = arg.substr(0, eq);
        }
        // Without an inline value this steps `i` on, so that the loop doesn't read the value as an
        // option; call it once per option. The next argument is taken whatever it looks like,
        // which lets "--script -" through. "--seed=" counts as given but empty, so branches that
        // can't use empty text check for it.
        const auto value = [&]() -> std::optional<std::string_view> {
            if (inlineValue) return inlineValue;
            if (i + 1 < argc) return std::string_view(argv[++i]);
            error = "option " + std::string(arg) + " needs a value";
            return std::nullopt;
        };
        // "--headless=0" is an error rather than silently switching the option on.
        const auto flag = [&]() {
            if (!inlineValue) return true;
            error = "option " + std::string(arg) + " takes no value";
            return false;
        };

        if (arg == "--edition") {
            const auto edition = value();
            if (!edition) return std::nullopt;
            bool known = false;
            for (content::AppName name : content::AllAppNames())
                known = known || content::FolderName(name) == *edition;
            if (!known) {
                error = "unknown edition \"" + std::string(*edition) + "\"";
                return std::nullopt;
            }
            options.edition = std::string(*edition);
            // Recorded apart from the name, because "--edition norda" equals the default and the
            // clash check at the end couldn't tell it was typed.
            options.editionGiven = true;
        } else if (arg == "--resources") {
            const auto dir = value();
            if (!dir) return std::nullopt;
            options.resources = std::filesystem::path(std::string(*dir));
        } else if (arg == "--data-dir") {
            const auto dir = value();
            if (!dir) return std::nullopt;
            options.dataDir = std::filesystem::path(std::string(*dir));
        } else if (arg == "--seed") {
            const auto text = value();
            if (!text) return std::nullopt;
            std::uint64_t seed = 0;
            const auto [end, ec] = std::from_chars(text->data(), text->data() + text->size(), seed);
            // Parsing as unsigned refuses "-1", and a number beyond 64 bits sets `ec`. Zero is a
            // valid seed, distinct from no seed.
            if (ec != std::errc() || end != text->data() + text->size() || text->empty()) {
                error = "--seed needs a whole number, not \"" + std::string(*text) + "\"";
                return std::nullopt;
            }
            options.seed = seed;
        } else if (arg == "--headless") {
            if (!flag()) return std::nullopt;
            options.headless = true;
        } else if (arg == "--script") {
            const auto file = value();
            if (!file) return std::nullopt;
            if (file->empty()) {
                error = "--script needs a file name or -";
                return std::nullopt;
            }
            options.script = std::string(*file);
        } else if (arg == "--screenshot-dir") {
            const auto dir = value();
            if (!dir) return std::nullopt;
            options.screenshotDir = std::filesystem::path(std::string(*dir));
        } else if (arg == "--size") {
            const auto text = value();
            if (!text) return std::nullopt;
            const std::size_t x = text->find('x');
            // The test for a missing "x" must come first: npos + 1 wraps to 0, and the whole text
            // would be read as the height. "540x960x2" fails because "960x2" is left for the
            // height.
            const auto width = x == text->npos ? std::nullopt : ParseSide(text->substr(0, x));
            const auto height = x == text->npos ? std::nullopt : ParseSide(text->substr(x + 1));
            if (!width || !height) {
                error = "--size needs WIDTHxHEIGHT in pixels, such as 540x960, not \"" +
                        std::string(*text) + "\"";
                return std::nullopt;
            }
            // The bounds are inclusive and belong to a side: 320x480 passes, 480x320 doesn't, as
            // its height is below 480.
            if (*width < MIN_WIDTH || *height < MIN_HEIGHT || *width > MAX_SIDE ||
                *height > MAX_SIDE) {
                error = "--size " + std::string(*text) + " is outside " +
                        std::to_string(MIN_WIDTH) + "x" + std::to_string(MIN_HEIGHT) + " to " +
                        std::to_string(MAX_SIDE) + "x" + std::to_string(MAX_SIDE);
                return std::nullopt;
            }
            options.width = *width;
            options.height = *height;
        } else if (arg == "--today") {
            const auto text = value();
            if (!text) return std::nullopt;
            options.today = quiz::ParseDay(*text);
            if (!options.today) {
                error = "--today needs a date as YYYY-MM-DD, such as 2027-01-05, not \"" +
                        std::string(*text) + "\"";
                return std::nullopt;
            }
        } else if (arg == "--summary") {
            if (!flag()) return std::nullopt;
            options.summary = true;
        } else if (arg == "--demo") {
            if (!flag()) return std::nullopt;
            options.demo = true;
        } else if (arg == "--check") {
            if (!flag()) return std::nullopt;
            options.check = true;
        } else if (arg == "--help" || arg == "-h") {
            if (!flag()) return std::nullopt;
            // Parsing goes on after this, so a bad argument later in the line still fails.
            options.help = true;
        } else {
            error = "unknown option \"" + std::string(arg) + "\"";
            return std::nullopt;
        }
    }
    // Checked after the loop so that the order of the two options doesn't matter.
    if (options.editionGiven && options.resources) {
        error = "give either --edition or --resources, not both";
        return std::nullopt;
    }
    return options;
}

}  // namespace app
