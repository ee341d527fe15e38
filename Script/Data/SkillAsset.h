#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "Script/Records/DamageInfoTag.h"
#include "Engine/Math/Color.h"
#include "Script/Core/AssetBase.h"
#include "Script/Data/PropertyRecord.h"

namespace Config {

// The kind of a skill card; the names also form the card-type icon paths.
enum class SkillType : std::int32_t { 实招 = 0, 防御 = 1, 虚招 = 2 };

const char* SkillTypeName(SkillType type);

// A skill reference with its level, as fighters and equipment configure them.
struct SkillSturct {
    std::string name;
    int level = 0;

    static void DeclareFields(Engine::FieldList<SkillSturct>& f) { f.Add("name", &SkillSturct::name).Add("level", &SkillSturct::level); }
};

// The config of one skill card ("Config/SKill/<id>"). The description doubles as the skill's number table:
// each placeholder lists one value per card level, {10/15/20/25}.
class SkillAsset : public GameUtility::AssetBase {
public:
    std::string id;
    std::vector<int> cost;
    std::vector<float> time;
    Vector2Int useCostAdd;
    Vector2Int useTimeAdd;
    bool canCancelSkill = false;
    SkillType type = SkillType::实招;
    std::vector<Battle::DamageInfoTag> tags;
    std::vector<std::string> timeBuffs;
    Engine::Color color = Engine::Color::White();

    const std::string& desc() const { return _desc; }
    void SetDesc(std::string text) { _desc = std::move(text); }

    // Level clamped into the array; 1 when empty.
    int GetCost(int level) const;
    std::string GetCostText(int level) const;
    // Level clamped into the array, never below 0; 1 when empty.
    float GetTime(int level) const;
    std::string GetTimeText(int level) const;

    // Number readers index the parts by level - 1 without clamping; a short placeholder throws std::out_of_range.
    float GetValue(int level) const;
    std::vector<float> GetValues(int level) const;
    float GetExtra(int level, int idx) const;
    // The description at a level (capped at 4), coloured with that rank's colour.
    std::string FormatDesc(int level) const;

    bool isHeal() const;
    bool HasTag(Battle::DamageInfoTag tag) const;

    // Shortest decimal form of a float: 2 for 2.0, 1.5 for 1.5.
    static std::string ShortFloat(float value);

    static void DeclareFields(Engine::FieldList<SkillAsset>& f) {
        AssetBase::DeclareFields(f);
        f.Add("id", &SkillAsset::id)
            .Add("cost", &SkillAsset::cost)
            .Add("time", &SkillAsset::time)
            .Add("useCostAdd", &SkillAsset::useCostAdd)
            .Add("useTimeAdd", &SkillAsset::useTimeAdd)
            .Add("canCancelSkill", &SkillAsset::canCancelSkill)
            .Add("type", &SkillAsset::type)
            .Add("tags", &SkillAsset::tags)
            .Add("timeBuffs", &SkillAsset::timeBuffs)
            .Add("desc", &SkillAsset::_desc)
            .Add("color", &SkillAsset::color);
    }

private:
    std::string _desc;
};

} // namespace Config
