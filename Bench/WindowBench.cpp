// The window game as a player starts it: time from launch to the end of a one-frame run, and the
// resident memory after 300 battle frames. Needs a display (DISPLAY, e.g. under xvfb-run).
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

struct ChildRun {
    bool ok = false;
    double wallSeconds = 0.0;
    double peakMegabytes = 0.0;
};

// Runs the game with the given arguments, its output discarded, and waits for it.
ChildRun RunGame(const std::vector<std::string>& arguments) {
    std::vector<char*> argv;
    std::string binary = CARDGAME_BINARY;
    argv.push_back(binary.data());
    std::vector<std::string> copies = arguments;
    for (auto& argument : copies) argv.push_back(argument.data());
    argv.push_back(nullptr);
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = ::fork();
    if (pid == 0) {
        const int null = ::open("/dev/null", O_WRONLY);
        ::dup2(null, 1);
        ::dup2(null, 2);
        ::execv(binary.c_str(), argv.data());
        ::_exit(127);
    }
    ChildRun run;
    if (pid < 0) return run;
    int status = 0;
    rusage usage{};
    if (::wait4(pid, &status, 0, &usage) != pid) return run;
    run.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    run.peakMegabytes = double(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
    run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return run;
}

std::filesystem::path FreshFolder(const char* name) {
    auto folder = std::filesystem::temp_directory_path() / (std::string(name) + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    return folder;
}

bool HasDisplay(benchmark::State& state) {
    if (std::getenv("DISPLAY")) return true;
    state.SkipWithError("needs a display: run under xvfb-run");
    return false;
}

// Times each run of the game with these arguments and reports its peak resident memory.
void TimeGameRuns(benchmark::State& state, std::vector<std::string> arguments) {
    if (!HasDisplay(state)) return;
    const auto folder = FreshFolder("cardgame-window-bench-");
    arguments.insert(arguments.begin(), {"--data-dir", folder.string()});
    for (auto _ : state) {
        ChildRun run = RunGame(arguments);
        if (!run.ok) {
            state.SkipWithError("the game did not run");
            break;
        }
        state.SetIterationTime(run.wallSeconds);
        state.counters["peakMB"] = run.peakMegabytes;
    }
    std::filesystem::remove_all(folder);
}

// Launch to exit of `--frames 1`: an upper bound on the time to the first frame.
void WindowFirstFrame(benchmark::State& state) { TimeGameRuns(state, {"--frames", "1"}); }

// Level 1 opened in the window and played for 300 frames: the peak resident memory.
void WindowBattle300Frames(benchmark::State& state) { TimeGameRuns(state, {"--level", "1", "--frames", "300"}); }

} // namespace

BENCHMARK(WindowFirstFrame)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(WindowBattle300Frames)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
