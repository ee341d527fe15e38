// Whole headless battles of the shipped levels: simulated seconds per wall second and peak memory.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <time.h>
#include <unistd.h>
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>
#include "Engine/Core/Log.h"
#include "Engine/Resources/Resources.h"
#include "Script/Headless/BattleRun.h"
#include "Script/Headless/GameReset.h"

namespace {

const std::vector<std::uint64_t> Seeds = {1, 2, 3};

double Median(std::vector<double> values) {
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    const std::size_t mid = values.size() / 2;
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2.0;
}

// CPU seconds this thread has run: on a shared machine, steadier than the wall clock.
double ThreadCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

// One iteration plays every level on every seed, each battle in a fresh data folder; with unseen:1
// as the command line plays them, leaving out what only a viewer would notice.
void BM_FullHeadlessBattles(benchmark::State& state) {
    const bool unseen = state.range(0) != 0;
    Engine::Log::SetMinimumLevel(Engine::LogLevel::Error);
    Engine::Resources::SetRoot(CARDGAME_RESOURCES);
    const int levels = Manager::HeadlessBattle::LevelCount();
    Manager::ResetGameState();
    const auto folder = std::filesystem::temp_directory_path() / ("cardgame-bench-" + std::to_string(::getpid()));
    std::vector<double> rates;
    std::vector<double> cpuRates;
    double simSeconds = 0.0;
    for (auto _ : state) {
        for (int level = 0; level < levels; ++level) {
            for (std::uint64_t seed : Seeds) {
                std::filesystem::remove_all(folder);
                Manager::BattleRunSettings settings;
                settings.level = level;
                settings.seed = seed;
                settings.dataDir = folder.string();
                settings.resources = CARDGAME_RESOURCES;
                settings.unseen = unseen;
                const double cpuStart = ThreadCpuSeconds();
                const Manager::BattleRunResult run = Manager::HeadlessBattle::Run(settings);
                const double cpuSeconds = ThreadCpuSeconds() - cpuStart;
                if (run.wallSeconds > 0.0) rates.push_back(run.simSeconds / run.wallSeconds);
                // The whole run, its set-up and clean-up included.
                if (cpuSeconds > 0.0) cpuRates.push_back(run.simSeconds / cpuSeconds);
                simSeconds += run.simSeconds;
            }
        }
    }
    std::filesystem::remove_all(folder);
    state.counters["battles"] = double(rates.size());
    state.counters["simSecondsPerWallSecond"] = Median(rates);
    state.counters["simSecondsPerCpuSecond"] = Median(cpuRates);
    state.counters["simSeconds"] = simSeconds;
    state.counters["peakMB"] = PeakMegabytes();
}
BENCHMARK(BM_FullHeadlessBattles)->ArgName("unseen")->Arg(0)->Arg(1)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace
