/*
 * Rolls and reads back the drops of the level in GameState::level. The list methods read from the
 * same LevelListConfig whose drop group was rolled, so the roll has to come first for them to
 * reflect the current win. A missing configuration means no roll and empty lists, not an error.
 */
#include "Script/UI/Battle/LevelDrops.h"

#include "Engine/Core/Log.h"
#include "Script/Core/GameState.h"

void LevelDrops::ApplyDrop(const Data::LevelListData* cleared, Config::LevelListConfig* levels) {
    // Without clear data the level counts as not cleared, so rows that do not repeat are rolled
    // too.
    RollDrops(cleared && cleared->IsCleard(GameUtility::GameState::level), levels);
}

void LevelDrops::RollDrops(bool clearedBefore, Config::LevelListConfig* levels) {
    Config::DropGroupAsset* group = levels ? levels->GetDropGroup(GameUtility::GameState::level) : nullptr;
    if (group) group->ApplyDrop(clearedBefore);
}

std::vector<Data::CardInfoPtr> LevelDrops::GetCardList(const Config::LevelListConfig* levels, const Data::CardLibAsset* library) {
    std::vector<Data::CardInfoPtr> cards;
    if (!levels || !library) return cards;
    // Cards keep the order of the ids, and an id listed twice gives two entries.
    for (const std::string& id : levels->GetDropCards(GameUtility::GameState::level))
        if (Data::CardInfoPtr card = library->Find(id)) cards.push_back(card);
    return cards;
}

std::vector<Data::EquipDataPtr> LevelDrops::GetEquipList(const Config::LevelListConfig* levels) {
    return levels ? levels->GetDropEquips(GameUtility::GameState::level) : std::vector<Data::EquipDataPtr>{};
}

void LevelDrops::AppleProp(const Data::LevelListData* cleared, const Config::LevelListConfig* levels) {
    const int level = GameUtility::GameState::level;
    if (!levels || (cleared && cleared->IsCleard(level))) return;
    const std::vector<Battle::ChaProperty> props = levels->GetProps(level);
    const std::vector<Engine::Ref<Config::MonsterAsset>> actors = levels->GetActors(level);
    // Bonuses and fighters are paired by index: props[1] goes to actors[1], and fighters beyond
    // the last bonus get none.
    for (size_t i = 0; i < props.size(); ++i) {
        // A bonus without its fighter is a content fault; the other bonuses still apply.
        if (i >= actors.size() || !actors[i]) {
            Engine::Log::Error("level " + std::to_string(level) + " has a property bonus " + std::to_string(i) +
                               " without a player-side fighter");
            continue;
        }
        actors[i]->AppleProp(props[i]);
    }
}
