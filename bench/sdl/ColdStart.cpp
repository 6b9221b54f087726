// Cold start: wall time from process start to exit of
// - the app, headless on NORDA with a stored name, driven by a script to the
//   theme list (its first interactive screen) and out;
// - a headless run that writes its first frame (bench_sdl_first_frame);
// - a bare SDL program that only starts SDL and SDL_ttf, opens the font and
//   presents one frame (bench_sdl_bare_frame), the floor.
// Each runs RUNS rounds, interleaved, with the dummy video driver, every
// process pinned to one core; prints min and median of each and their ratios
// to the floor (goal for the app: at most 1.3).
//
//   bench_sdl_cold_start [runs, default 30] [core, default 2] [quiz-app to time instead]
#include <fcntl.h>
#include <sched.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

// Runs `argv` with its output to `output` (/dev/null unless given); wall
// milliseconds, or -1 when it failed.
double RunOnce(const std::vector<std::string>& args, const char* output = "/dev/null") {
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, output, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

struct Figures {
    double min = 0;
    double median = 0;
};

Figures Of(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return {values.front(), values[values.size() / 2]};
}

std::string Slurp(const fs::path& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), {}};
}

}  // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(5, std::atoi(argv[1])) : 30;
    const int core = argc > 2 ? std::atoi(argv[2]) : 2;
    const std::string app = argc > 3 ? argv[3] : QUIZ_APP;
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    cpu_set_t cpus;
    CPU_ZERO(&cpus);
    CPU_SET(core, &cpus);
    if (sched_setaffinity(0, sizeof cpus, &cpus) != 0) std::perror("sched_setaffinity");

    // A data folder with a stored name, so the app starts on the theme list.
    const fs::path folder = fs::temp_directory_path() / ("quiz-cold-" + std::to_string(getpid()));
    fs::create_directories(folder);
    const fs::path login = folder / "login.txt", toThemes = folder / "themes.txt",
                   dump = folder / "dump.txt";
    std::ofstream(login) << "type Sanne\nclick Start\nframes 20\n";
    std::ofstream(toThemes) << "dump\n";
    const auto appRun = [&](const fs::path& script) {
        return std::vector<std::string>{app,          "--headless",
                                        "--edition",  "norda",
                                        "--seed",     "1",
                                        "--data-dir", (folder / "data").string(),
                                        "--script",   script.string()};
    };
    if (RunOnce(appRun(login)) < 0 || RunOnce(appRun(toThemes), dump.c_str()) < 0 ||
        Slurp(dump).find("\"ThemePanel\"") == std::string::npos) {
        std::fprintf(stderr, "the app did not reach the theme list:\n%s\n", Slurp(dump).c_str());
        return 1;
    }

    std::vector<double> appTimes, first, bare;
    for (int i = 0; i < runs + 2; ++i) {
        const double a = RunOnce(appRun(toThemes));
        const double f = RunOnce({FIRST_FRAME});
        const double b = RunOnce({BARE_FRAME});
        if (a < 0 || f < 0 || b < 0) {
            std::fprintf(stderr, "a benchmark program failed\n");
            return 1;
        }
        if (i >= 2) {  // the first rounds warm the page cache
            appTimes.push_back(a);
            first.push_back(f);
            bare.push_back(b);
        }
    }
    fs::remove_all(folder);
    const Figures a = Of(appTimes), f = Of(first), b = Of(bare);
    std::printf("%d rounds on core %d, ms (min / median)\n", runs, core);
    std::printf(
        "app to the theme list and out:        %6.1f / %6.1f   ratio %.2f / %.2f (goal <= 1.3)\n",
        a.min, a.median, a.min / b.min, a.median / b.median);
    std::printf("first frame written (headless demo):  %6.1f / %6.1f   ratio %.2f / %.2f\n", f.min,
                f.median, f.min / b.min, f.median / b.median);
    std::printf("bare SDL + SDL_ttf + font + 1 frame:  %6.1f / %6.1f\n", b.min, b.median);
    return 0;
}
