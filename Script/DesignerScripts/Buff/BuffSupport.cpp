/*
 * Small helpers the buff hooks share: finding the fighter behind a scene object, reading tags and
 * skill numbers, and sending out buff, damage and heal requests. They differ in how they take
 * missing data. An unregistered fighter, absent tags or absent text give a null or empty result
 * the hook can go on with, while a missing skill config throws.
 */
#include "Script/DesignerScripts/Buff/BuffSupport.h"
#include <stdexcept>
#include "Script/Battle/Core/DesignRows.h"
#include "Script/Battle/SceneVariants.h"
#include "Script/Data/ConfigManager.h"
#include "Script/Data/DataManager.h"
#include "Script/Data/SkillAsset.h"

namespace DesignerScripts::BuffSupport {

using namespace Battle;

ChaState* FighterOf(const ObjectRef& object) { return object ? SceneVariants::GetActor(object->Name()) : nullptr; }

const std::vector<std::string>& TagsOf(const BuffModel& model) {
    // The function returns a reference, so the empty list for rows without tags has to outlive the
    // call.
    static const std::vector<std::string> none;
    return model.tags ? *model.tags : none;
}

bool HasBuffTag(const BuffModel& model, const std::string& tag) {
    for (const std::string& each : TagsOf(model))
        if (each == tag) return true;
    return false;
}

void Give(ChaState* to, const BuffModel& model, const ObjectRef& caster, const ObjectRef& target, int stack,
          float duration, bool durationSet, bool permanent, Engine::Any param) {
    // A null fighter drops the request silently, so a result of FighterOf can be passed in
    // unchecked.
    if (!to) return;
    to->AddBuff(AddBuffInfo(model, caster, target, stack, duration, durationSet, permanent, nullptr, std::move(param)));
}

const BuffModel& BuffRow(const std::string& id) { return DesignRows::Buff(id); }

int SkillLevel(const ChaState& fighter, const std::string& id) { return Manager::DataManager::GetSkillLevel(fighter, id); }

const Config::SkillAsset& SkillConfig(const std::string& id) {
    const Config::SkillAsset* config = Manager::ConfigManager::GetSkill(id);
    if (!config) throw std::out_of_range("no skill config \"" + id + "\"");
    return *config;
}

int SkillNumber(const std::string& id, int level, int index) {
    return static_cast<int>(SkillConfig(id).GetExtra(level, index));
}

void QueueDamage(const ObjectRef& from, const ObjectRef& to, Damage damage, std::vector<DamageInfoTag> tags) {
    SceneVariants::CreateDamage(from, to, damage, DamageEffect(), 0.0f, 0.0f, std::move(tags));
}

void QueueHeal(const ObjectRef& from, const ObjectRef& to, int amount, DamageInfoTag tag) {
    // A heal is damage with the sign turned: an amount of 30 is queued as Damage(-30), and the tag
    // marks it as healing.
    QueueDamage(from, to, Damage(-amount), {tag});
}

std::string TextAt(const Params& params, std::size_t index) {
    // The null test comes before the typed read because an empty entry holds no string to return.
    if (!HasParam(params, index) || (*params)[index].IsNull()) return {};
    return ParamAt<std::string>(params, index);
}

} // namespace DesignerScripts::BuffSupport
