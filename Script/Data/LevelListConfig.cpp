/*
 * Looks up one level of the list by its index and hands out its parts. InList guards each lookup,
 * so a level below 0 or past the end gives null or something empty, except in HasDrop, which
 * throws. The drop getters filter the dropItems of the level's drop group, so their answers follow
 * what that group holds at the time of the call.
 */
#include "Script/Data/LevelListConfig.h"
#include "Engine/Core/Reflection.h"

#include <stdexcept>

namespace Config {

// The pointer leads into list itself, so it dangles once list is resized or replaced.
const LevelCfg* LevelListConfig::GetCfg(int level) const { return InList(level) ? &list[size_t(level)] : nullptr; }

DropGroupAsset* LevelListConfig::GetDropGroup(int level) const { return InList(level) ? list[size_t(level)].dropGroup.Get() : nullptr; }

bool LevelListConfig::HasDrop(int level) const {
    if (!InList(level)) throw std::out_of_range("level " + std::to_string(level) + " is not in the level list");
    DropGroupAsset* group = list[size_t(level)].dropGroup.Get();
    return group && !group->dropItems.empty();
}

// Callers get a reference they can change: with a drop group it is the group's own list. Otherwise
// it is the shared _emptyDrops, cleared first because an earlier caller may have added to it.
std::vector<DropItem>& LevelListConfig::GetDropItems(int level) {
    if (DropGroupAsset* group = GetDropGroup(level)) return group->dropItems;
    _emptyDrops.clear();
    return _emptyDrops;
}

std::vector<std::string> LevelListConfig::GetDropCards(int level) const {
    std::vector<std::string> cards;
    if (DropGroupAsset* group = GetDropGroup(level))
        for (const DropItem& item : group->dropItems)
            if (item.type == DropType::技能) cards.push_back(item.id);
    return cards;
}

// Each call builds new EquipData objects, so two calls for one level give equal items but not the
// same ones.
std::vector<Data::EquipDataPtr> LevelListConfig::GetDropEquips(int level) const {
    std::vector<Data::EquipDataPtr> equips;
    if (DropGroupAsset* group = GetDropGroup(level))
        for (const DropItem& item : group->dropItems)
            if (item.type == DropType::装备) equips.push_back(std::make_shared<Data::EquipData>(item.id, item.level));
    return equips;
}

std::vector<int> LevelListConfig::GetDropGolds(int level) const {
    std::vector<int> golds;
    if (DropGroupAsset* group = GetDropGroup(level))
        for (const DropItem& item : group->dropItems)
            if (item.type == DropType::钱币) golds.push_back(item.level);
    return golds;
}

std::vector<Engine::Ref<MonsterAsset>> LevelListConfig::GetActors(int level) const {
    return InList(level) ? list[size_t(level)].actors : std::vector<Engine::Ref<MonsterAsset>>{};
}

std::vector<Engine::Ref<MonsterAsset>> LevelListConfig::GetEnemys(int level) const {
    return InList(level) ? list[size_t(level)].enemys : std::vector<Engine::Ref<MonsterAsset>>{};
}

// Copies each PropertyRecord down to its ChaProperty base; no value is lost, since PropertyRecord
// adds no data members.
std::vector<Battle::ChaProperty> LevelListConfig::GetProps(int level) const {
    if (!InList(level)) return {};
    const auto& props = list[size_t(level)].addProperty;
    return std::vector<Battle::ChaProperty>(props.begin(), props.end());
}

Engine::Ref<Engine::Sprite> LevelListConfig::GetBg(int level) const { return InList(level) ? list[size_t(level)].bg : nullptr; }

Engine::Ref<Engine::Sprite> LevelListConfig::GetMiniBg(int level) const { return InList(level) ? list[size_t(level)].miniBg : nullptr; }

std::string LevelListConfig::GetEnvPath(int level) const { return InList(level) ? list[size_t(level)].envPath : std::string(); }

} // namespace Config

ENGINE_REGISTER_TYPE_AS(Config::LevelListConfig, "LevelListConfig")
