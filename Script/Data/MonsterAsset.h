/*
 * Holds the data of one fighter and tells the engine's reflection which of it is stored. Tags are
 * plain strings, and the Is queries are exact matches on them through HasTag. AppleProp and
 * AppleBuff change the asset in place and save it, so their effect outlasts the running game.
 */
#pragma once
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "Script/Records/ChaProperty.h"
#include "Script/Core/AssetBase.h"
#include "Script/Core/GameEvent.h"
#include "Script/Data/EquipData.h"
#include "Script/Data/PropertyRecord.h"
#include "Script/Data/SharedRecord.h"
#include "Script/Data/SkillAsset.h"

namespace Config {

// The config of one fighter ("Config/角色/<name>"): look, side, tags, base properties, skills and buffs.
class MonsterAsset : public GameUtility::AssetBase {
public:
    // Run-time only: it is not in DeclareFields, so listeners are not part of the stored asset.
    GameUtility::GameEvent<const Battle::ChaProperty&> OnPropChanged;
    // The initial values below are what an asset made in code starts with.
    glm::vec3 pos{0, 0, 0};
    std::string viewTemplate;
    float scale = 1;
    std::string icon;
    std::string border;
    int side = 0;
    int InitPower = 5;
    float ImmuneTime = 0;
    float ReliveTime = 8;
    float blockDamageRatio = 0.7f;
    int autoRecovery = 1;
    int pauseRecoveryTime = 2;
    std::string hurtAudio;
    bool shake = false;
    std::string startText;
    std::string startAudio;
    float changeRatio = -1;
    std::string changeText;
    std::string changeAudio;
    glm::vec2 attackRange{0, 0};
    // A PropertyRecord rather than a plain ChaProperty, because the field list that lets it be
    // stored is declared there.
    PropertyRecord prop = Battle::ChaProperty::zero;
    std::string desc;
    std::vector<std::string> Huds;
    std::vector<std::string> tags;
    // AppleBuff appends here and does not look for duplicates, so adding an id twice lists it
    // twice; buffs2 and onceBuffs stay as they are.
    std::vector<std::string> buffs;
    std::vector<std::string> buffs2;
    std::vector<std::string> onceBuffs;
    std::vector<SkillSturct> skills;
    std::vector<SkillSturct> skills2;
    // Shared pointers: copying this vector shares the equips instead of duplicating them.
    std::vector<Data::EquipDataPtr> equips;
    bool hasAi = false;

    // The four queries are independent, so a fighter tagged both 怪物 and 肢体 answers true to Is怪物
    // and to Is肢体.
    bool Is主角() const { return HasTag("主角"); }
    bool Is怪物() const { return HasTag("怪物"); }
    bool Is身躯() const { return HasTag("身躯"); }
    bool Is肢体() const { return HasTag("肢体"); }
    bool HasTag(const std::string& tag) const;

    // Adds to the base properties, raises OnPropChanged and saves; only the unopened drop panel calls it.
    void AppleProp(const Battle::ChaProperty& add);
    // Appends buff ids and saves the asset; nothing calls it.
    void AppleBuff(const std::vector<std::string>& added);

    // A new member needs an entry here to be stored. The quoted key is the name in the file, so
    // changing it leaves existing files without that field, while renaming just the member does
    // not.
    static void DeclareFields(Engine::FieldList<MonsterAsset>& f) {
        AssetBase::DeclareFields(f);
        f.Add("pos", &MonsterAsset::pos)
            .Add("viewTemplate", &MonsterAsset::viewTemplate)
            .Add("scale", &MonsterAsset::scale)
            .Add("icon", &MonsterAsset::icon)
            .Add("border", &MonsterAsset::border)
            .Add("side", &MonsterAsset::side)
            .Add("InitPower", &MonsterAsset::InitPower)
            .Add("ImmuneTime", &MonsterAsset::ImmuneTime)
            .Add("ReliveTime", &MonsterAsset::ReliveTime)
            .Add("blockDamageRatio", &MonsterAsset::blockDamageRatio)
            .Add("autoRecovery", &MonsterAsset::autoRecovery)
            .Add("pauseRecoveryTime", &MonsterAsset::pauseRecoveryTime)
            .Add("hurtAudio", &MonsterAsset::hurtAudio)
            .Add("shake", &MonsterAsset::shake)
            .Add("startText", &MonsterAsset::startText)
            .Add("startAudio", &MonsterAsset::startAudio)
            .Add("changeRatio", &MonsterAsset::changeRatio)
            .Add("changeText", &MonsterAsset::changeText)
            .Add("changeAudio", &MonsterAsset::changeAudio)
            .Add("attackRange", &MonsterAsset::attackRange)
            .Add("prop", &MonsterAsset::prop)
            .Add("desc", &MonsterAsset::desc)
            .Add("Huds", &MonsterAsset::Huds)
            .Add("tags", &MonsterAsset::tags)
            .Add("buffs", &MonsterAsset::buffs)
            .Add("buffs2", &MonsterAsset::buffs2)
            .Add("onceBuffs", &MonsterAsset::onceBuffs)
            .Add("skills", &MonsterAsset::skills)
            .Add("skills2", &MonsterAsset::skills2)
            .Add("equips", &MonsterAsset::equips)
            .Add("hasAi", &MonsterAsset::hasAi);
    }
};

} // namespace Config
