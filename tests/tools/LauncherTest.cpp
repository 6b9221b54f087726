/*
 * Runs the built quiz app as a child process through the shell and checks its exit status and
 * printed text. RunApp builds the command line, gathers the output and decodes the status, and the
 * tests look for expected fragments in what it returns. Changed fixture copies must outlive the
 * runs, since the app gets only their paths. Command-line mistakes are expected to exit with 2,
 * failed starts and failed content checks with 1, the other runs with 0.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <string>

#include "Fixture.h"

namespace {

struct AppRun {
    // Also -1 when the pipe cannot be opened or the shell does not exit normally; no case expects
    // that value.
    int status = -1;
    std::string output;  // stdout and stderr together
};

// Both strings reach the shell unescaped, so the caller quotes paths. `environment` stands before
// the program and may be a wrapping command such as env.
AppRun RunApp(const std::string& arguments, const std::string& environment = "") {
    AppRun run;
    const std::string command =
        environment + " \"" + std::string(QUIZ_APP) + "\" " + arguments + " 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) return run;
    char buffer[4096];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) run.output.append(buffer, n);
    // The output has been read to its end by now, so the child cannot be stuck on a full pipe
    // while pclose waits for it. The result is a wait status, not yet an exit code.
    const int status = ::pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// Names the folder in the source tree, not a copy, so it suits only runs that leave the fixture as
// it is.
std::string Fixture(const char* name) {
    return "\"" + FixtureCopy::Source(name).string() + "\"";
}

}  // namespace

TEST(Launcher, ExitStatusAndOutput) {
    FixtureCopy noProfile("clean");
    noProfile.Remove("ApplicationConfig/TalmaOne.json");
    FixtureCopy noSettings("clean");
    noSettings.Remove("ApplicationConfig/ApplicationConfig.json");
    // Three tables the app cannot load, each for another reason.
    FixtureCopy unloadable("clean");
    // A failed Replace ends the test here, before the app runs on an unchanged table.
    // "12,Lezen,1," is 11 characters long, so "een" starts at the column 12 expected below.
    ASSERT_TRUE(unloadable.Replace("Database/Chapters.csv", "12,Lezen,1,3", "12,Lezen,1,een"));
    ASSERT_TRUE(unloadable.Replace("Database/Questions.csv", "Noem woord 14,", "\"Kapot\"x,"));
    // Without commas the whole line is one cell, which fails as an integer at column 1.
    ASSERT_TRUE(unloadable.Replace("Database/Themes.csv", "1,Nederlands,#336699,1",
                                   "1;Nederlands;#336699;1"));

    // `expected` is a fragment of the output. The leading ": " of the error counts keeps ": 0
    // errors" from matching "10 errors".
    const struct {
        std::string arguments;
        int status;
        std::string expected;
    } cases[] = {
        {"--bogus", 2, "quiz-app: unknown option \"--bogus\"\nusage: quiz-app"},
        {"--edition nordaa", 2, "unknown edition \"nordaa\""},
        {"--seed x", 2, "--seed needs a whole number"},
        {"--seed", 2, "option --seed needs a value"},
        {"--check=yes", 2, "option --check takes no value"},
        {"--edition norda --resources /tmp", 2, "either --edition or --resources"},
        {"--help", 0, "usage: quiz-app"},
        {"--resources /nonexistent-folder", 1,
         "error: No resources folder at /nonexistent-folder."},
        {"--resources \"" + noSettings.root.string() + "\"", 1,
         "error: No ApplicationSettings at ApplicationConfig/ApplicationConfig.\n"
         "quiz-app: cannot start: the edition's settings are missing"},
        {"--resources \"" + noProfile.root.string() + "\"", 1,
         "error: No ApplicationProfile for TALMA_ONE in ApplicationConfig.\n"
         "quiz-app: cannot start: the edition's profile is missing"},
        {"--check --resources " + Fixture("clean"), 0, ": 0 errors, 0 warnings"},
        {"--check --resources " + Fixture("broken"), 1, ": 18 errors, "},
        {"--summary --resources " + Fixture("clean") + " --seed=7 --data-dir /tmp/x", 0,
         "edition: TALMA_ONE"},
        {"--summary --resources " + Fixture("clean"), 0,
         "themes: 1\n  1 Nederlands (#336699): 3 chapters, 15 questions\n"
         "    10 H1 Spelling: 5 questions\n    11 H2 Woordsoorten: 6 questions\n"
         "    12 H3 Lezen: 4 questions\nproblems: 0\n"},
        {"--summary --resources \"" + unloadable.root.string() + "\"", 0,
         "problems: 3\n"
         "  error: Cannot read table Database/Chapters.csv at line 3, column 12: not a 32-bit "
         "integer: \"een\". The table stays empty.\n"
         "  error: Cannot read table Database/Questions.csv at line 16, column 25: text after the "
         "closing quote of a cell: \"\"Kapot\"x\". The table stays empty.\n"
         "  error: Cannot read table Database/Themes.csv at line 1, column 1: not a 32-bit "
         "integer: \"1;Nederlands;#336699;1\". The table stays empty.\n"},
        {"--summary --edition talma-two", 0, "edition: TALMA_TWO"},
        {"--summary", 0, "edition: NORDA"},
        {"--demo --headless --script /dev/null", 0, ""},
    };
    for (const auto& c : cases) {
        const AppRun run = RunApp(c.arguments);
        EXPECT_EQ(run.status, c.status) << c.arguments << "\n" << run.output;
        EXPECT_NE(run.output.find(c.expected), std::string::npos) << c.arguments << "\n"
                                                                  << run.output;
    }
}

// Without a display the window cannot open: the app says why and how to run
// it anyway, instead of hanging or crashing inside SDL.
TEST(Launcher, NoDisplaySaysSoAndExits) {
    for (const char* arguments : {"", "--demo", "--edition talma-one"}) {
        // env -u drops the variables for the child only. SDL_VIDEODRIVER goes too, as it could
        // select a driver that needs no display.
        const AppRun run =
            RunApp(arguments, "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER");
        EXPECT_EQ(run.status, 1) << arguments << "\n" << run.output;
        EXPECT_NE(run.output.find("quiz-app: cannot open a window: no display"), std::string::npos)
            << run.output;
        EXPECT_NE(run.output.find("run with --headless"), std::string::npos) << run.output;
    }
}
