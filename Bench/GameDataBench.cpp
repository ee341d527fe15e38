#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "Engine/Platform/Paths.h"
#include "Script/Data/CardLibAsset.h"
#include "Script/Data/SaveManager.h"
#include "Script/Data/SkillAsset.h"

// Scripts read a skill's numbers from its description at every hit, with no cache.
static void SkillNumbersFromADescription(benchmark::State& state) {
    Config::SkillAsset skill;
    skill.SetDesc("造成<color=#FFFFFF>{10/15/20/25}</color>点伤害，并使目标流血{2/2/3/3}层，持续{3/3.5/4/5}秒。\n"
                  "若目标处于<color=#FFFFFF>破防</color>状态，额外造成{50%/60%/70%/80%}的伤害。");
    for (auto _ : state) benchmark::DoNotOptimize(skill.GetExtra(3, 2));
}
BENCHMARK(SkillNumbersFromADescription);

// Every change of the card library writes its whole save file.
static void SaveA200CardLibrary(benchmark::State& state) {
    std::filesystem::path folder = std::filesystem::temp_directory_path() / "cardgame-bench-saves";
    Engine::Paths::SetDataDir(folder.string());
    Data::CardLibAsset library;
    library.SetName("卡牌库");
    for (int i = 0; i < 200; ++i) library.cardList.push_back(std::make_shared<Data::CardInfo>("卡牌" + std::to_string(i), 1 + i % 4));
    for (auto _ : state) Manager::SaveManager::Save(library);
    std::filesystem::remove_all(folder);
}
BENCHMARK(SaveA200CardLibrary);
