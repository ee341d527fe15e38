#pragma once
#include <string>
#include <vector>

#include "Script/Records/ChaProperty.h"
#include "Engine/Core/Object.h"
#include "Engine/Render/Sprite.h"
#include "Script/Core/AssetBase.h"
#include "Script/Data/DropGroupAsset.h"
#include "Script/Data/EquipData.h"
#include "Script/Data/MonsterAsset.h"

namespace Config {

// One level: its fighters, background, environment and drop group.
struct LevelCfg {
    std::string title;
    std::string name;
    Engine::Ref<Engine::Sprite> bg;
    Engine::Ref<Engine::Sprite> miniBg;
    std::string envPath;
    std::string desc;
    std::vector<Engine::Ref<MonsterAsset>> actors;
    std::vector<Engine::Ref<MonsterAsset>> enemys;
    Engine::Ref<DropGroupAsset> dropGroup;
    std::vector<PropertyRecord> addProperty;

    static void DeclareFields(Engine::FieldList<LevelCfg>& f) {
        f.Add("title", &LevelCfg::title).Add("name", &LevelCfg::name).Add("bg", &LevelCfg::bg);
        f.Add("miniBg", &LevelCfg::miniBg).Add("envPath", &LevelCfg::envPath).Add("desc", &LevelCfg::desc);
        f.Add("actors", &LevelCfg::actors).Add("enemys", &LevelCfg::enemys).Add("dropGroup", &LevelCfg::dropGroup);
        f.Add("addProperty", &LevelCfg::addProperty);
    }
};

// The level list ("Config/关卡列表"), indexed by GameState::level. Every getter gives its empty value
// for a level outside the list.
class LevelListConfig : public GameUtility::AssetBase {
public:
    std::vector<int> bossLevel;
    std::vector<LevelCfg> list;

    const LevelCfg* GetCfg(int level) const;
    const std::vector<int>& BossLevel() const { return bossLevel; }
    DropGroupAsset* GetDropGroup(int level) const;
    // Whether the drop group's last roll dropped anything; nothing calls it.
    bool HasDrop(int level) const;
    // The drop group's live result list; a new empty list outside the list or without a drop group.
    std::vector<DropItem>& GetDropItems(int level);
    std::vector<std::string> GetDropCards(int level) const;
    std::vector<Data::EquipDataPtr> GetDropEquips(int level) const;
    // The amounts of the gold drops; nothing calls it.
    std::vector<int> GetDropGolds(int level) const;
    std::vector<Engine::Ref<MonsterAsset>> GetActors(int level) const;
    std::vector<Engine::Ref<MonsterAsset>> GetEnemys(int level) const;
    std::vector<Battle::ChaProperty> GetProps(int level) const;
    Engine::Ref<Engine::Sprite> GetBg(int level) const;
    // The level page reads the field itself, so nothing calls it.
    Engine::Ref<Engine::Sprite> GetMiniBg(int level) const;
    std::string GetEnvPath(int level) const;

    static void DeclareFields(Engine::FieldList<LevelListConfig>& f) {
        AssetBase::DeclareFields(f);
        f.Add("bossLevel", &LevelListConfig::bossLevel).Add("list", &LevelListConfig::list);
    }

private:
    bool InList(int level) const { return level >= 0 && level < int(list.size()); }
    std::vector<DropItem> _emptyDrops;
};

} // namespace Config
