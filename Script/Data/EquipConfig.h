#pragma once
#include <string>
#include <vector>

#include "Script/Records/ChaProperty.h"
#include "Script/Records/MoveType.h"
#include "Engine/Core/Object.h"
#include "Engine/Render/Sprite.h"
#include "Script/Core/AssetBase.h"
#include "Script/Data/PropertyRecord.h"
#include "Script/Data/SkillAsset.h"

namespace Config {

const char* EquipmentSlotName(Battle::EquipmentSlot slot);

// A property bonus for wearers with a tag, at level ratio 1.
struct TagProp {
    std::string tag;
    PropertyRecord prop = Battle::ChaProperty::zero;

    static void DeclareFields(Engine::FieldList<TagProp>& f) { f.Add("tag", &TagProp::tag).Add("prop", &TagProp::prop); }
};

// One equipment kind: where it is worn and what it gives.
struct EquipCfg {
    std::string name;
    Engine::Ref<Engine::Sprite> icon;
    Battle::EquipmentSlot slot = Battle::EquipmentSlot::武器;
    std::vector<SkillSturct> skills;
    std::vector<std::string> buffs;
    std::vector<TagProp> tagProps;
    std::string desc;

    static void DeclareFields(Engine::FieldList<EquipCfg>& f) {
        f.Add("name", &EquipCfg::name).Add("icon", &EquipCfg::icon).Add("slot", &EquipCfg::slot);
        f.Add("skills", &EquipCfg::skills).Add("buffs", &EquipCfg::buffs).Add("tagProps", &EquipCfg::tagProps);
        f.Add("desc", &EquipCfg::desc);
    }
};

// The asset of one equipment kind ("Config/装备/<id>").
class EquipAsset : public GameUtility::AssetBase {
public:
    EquipCfg info;
    // Does nothing; nothing calls it.
    void CalcProp(int) {}

    static void DeclareFields(Engine::FieldList<EquipAsset>& f) {
        AssetBase::DeclareFields(f);
        f.Add("info", &EquipAsset::info);
    }
};

// Equipment prices and property ratios by item level ("Config/装备升级配置"); entry level-1 serves a level.
class EquipLevelConfig : public GameUtility::AssetBase {
public:
    std::vector<float> ratio;
    std::vector<int> cost;
    std::vector<int> price;

    // Throw std::out_of_range for a level outside the table.
    float GetRatio(int level) const;
    int GetCost(int level) const;
    int GetPrice(int level) const;

    static void DeclareFields(Engine::FieldList<EquipLevelConfig>& f) {
        AssetBase::DeclareFields(f);
        f.Add("ratio", &EquipLevelConfig::ratio).Add("cost", &EquipLevelConfig::cost).Add("price", &EquipLevelConfig::price);
    }
};

} // namespace Config
