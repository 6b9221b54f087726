// Cold start: wall time from process start to exit of a headless run that
// writes its first frame (bench_sdl_first_frame), against a bare SDL program
// that only starts SDL and SDL_ttf, opens the font and presents one frame
// (bench_sdl_bare_frame). Runs each RUNS times, interleaved, with the dummy
// video driver, and prints the medians and their ratio (goal: at most 1.5).
//
//   bench_sdl_cold_start [runs]
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

extern char** environ;

namespace {

double RunOnce(const char* program) {
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    char* argv[] = {const_cast<char*>(program), nullptr};
    if (posix_spawn(&pid, program, nullptr, nullptr, argv, environ) != 0) return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 30;
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    std::vector<double> first, bare;
    for (int i = 0; i < runs + 2; ++i) {
        const double f = RunOnce(FIRST_FRAME);
        const double b = RunOnce(BARE_FRAME);
        if (f < 0 || b < 0) {
            std::fprintf(stderr, "a benchmark program failed\n");
            return 1;
        }
        if (i >= 2) {  // the first runs warm the page cache
            first.push_back(f);
            bare.push_back(b);
        }
    }
    const double f = Median(first), b = Median(bare);
    std::printf("first frame written (headless demo): %.1f ms median of %d\n", f, runs);
    std::printf("bare SDL + SDL_ttf + font + one frame: %.1f ms median of %d\n", b, runs);
    std::printf("ratio: %.2f (goal <= 1.5)\n", f / b);
    return 0;
}
