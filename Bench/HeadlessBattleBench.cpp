// Whole headless battles of the shipped levels: simulated seconds per wall second and peak memory.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>
#include "Engine/Core/Log.h"
#include "Engine/Resources/Resources.h"
#include "Headless/BattleRun.h"
#include "Headless/GameReset.h"

namespace {

const std::vector<std::uint64_t> Seeds = {1, 2, 3};

double Median(std::vector<double> values) {
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    const std::size_t mid = values.size() / 2;
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2.0;
}

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

// One iteration plays every level on every seed, each battle in a fresh data folder.
void BM_FullHeadlessBattles(benchmark::State& state) {
    Engine::Log::SetMinimumLevel(Engine::LogLevel::Error);
    Engine::Resources::SetRoot(CARDGAME_RESOURCES);
    const int levels = Manager::HeadlessBattle::LevelCount();
    Manager::ResetGameState();
    const auto folder = std::filesystem::temp_directory_path() / ("cardgame-bench-" + std::to_string(::getpid()));
    std::vector<double> rates;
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
                const Manager::BattleRunResult run = Manager::HeadlessBattle::Run(settings);
                if (run.wallSeconds > 0.0) rates.push_back(run.simSeconds / run.wallSeconds);
                simSeconds += run.simSeconds;
            }
        }
    }
    std::filesystem::remove_all(folder);
    state.counters["battles"] = double(rates.size());
    state.counters["simSecondsPerWallSecond"] = Median(rates);
    state.counters["simSeconds"] = simSeconds;
    state.counters["peakMB"] = PeakMegabytes();
}
BENCHMARK(BM_FullHeadlessBattles)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace
