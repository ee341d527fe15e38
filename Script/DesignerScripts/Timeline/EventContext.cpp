/*
 * Answers the questions timeline events share: who the caster is, what its skill says and where
 * things stand. Lookups of the caster accept an empty run or a vanished caster and give null or an
 * empty name, while required skill data throws ParamError, so callers check the first and need not
 * check the second.
 */
#include "Script/DesignerScripts/Timeline/EventContext.h"
#include <cmath>
#include "Script/Battle/ChaState.h"
#include "Script/Battle/SceneVariants.h"
#include "Script/Battle/Skill/SkillObj.h"
#include "Script/Battle/Timeline/TimelineObj.h"
#include "Script/Battle/Unit/UnitBindManager.h"
#include "Script/Battle/Unit/UnitBindPoint.h"
#include "Script/Data/SkillAsset.h"
#include "Engine/Resources/Resources.h"

namespace DesignerScripts::EventContext {

using namespace Battle;

Engine::GameObject* Caster(const TimelineObjRef& timeline) { return timeline ? timeline->caster.Get() : nullptr; }

ChaState* Fighter(const TimelineObjRef& timeline) {
    // The fighter is found by the name of the caster's object, so that name must match the one the
    // scene lists it under.
    Engine::GameObject* caster = Caster(timeline);
    return caster ? SceneVariants::GetActor(caster->Name()) : nullptr;
}

std::string CasterName(const TimelineObjRef& timeline) {
    Engine::GameObject* caster = Caster(timeline);
    return caster ? caster->Name() : std::string();
}

SkillObjRef RequiredSkill(const TimelineObjRef& timeline) {
    // The run itself must not be null here, unlike in the caster lookups above.
    SkillObjRef skill = timeline->SourceSkill();
    if (!skill) throw ParamError("timeline \"" + timeline->model.id + "\" has no source skill");
    return skill;
}

int SkillLevel(const ChaState* fighter, const std::string& id) {
    SkillObjRef skill = fighter ? fighter->GetSkillById(id) : nullptr;
    // A fighter that is missing or has not learned the skill counts as level 1, so config can
    // still be read.
    return skill ? skill->level : 1;
}

float SkillExtra(const SkillObj& skill, int index) {
    const Config::SkillAsset* config = skill.cfg();
    if (!config) throw ParamError("skill \"" + skill.model.id + "\" has no config");
    return config->GetExtra(skill.level, index);
}

glm::vec3 Position(const Engine::GameObject& object) { return object.GetTransform().Position(); }
glm::vec3 Position(const ChaState& fighter) { return Position(fighter.GetGameObject()); }
float Degree(const Engine::GameObject& object) { return EulerZ(object); }

float LocalDegree(const Engine::GameObject& object) {
    // Brings the angle into one turn from 0 up to 360: fmod keeps the sign, so -90 stays -90 and
    // becomes 270, while 370 becomes 10.
    const float z = std::fmod(object.GetTransform().LocalEulerAngles().z, 360.0f);
    return z < 0.0f ? z + 360.0f : z;
}

bool HasBindPoints(const Engine::GameObject& object) { return bool(object.GetComponent<UnitBindManager>()); }

std::optional<BindPose> BindPoint(const Engine::GameObject& object, const std::string& key) {
    Engine::Ref<UnitBindManager> points = object.GetComponent<UnitBindManager>();
    UnitBindPoint* point = points ? points->GetBindPointByKey(key) : nullptr;
    if (!point) return std::nullopt;
    const Engine::Transform& transform = point->GetTransform();
    // The position and first angle are in world space; the second angle is relative to the point's
    // parent.
    return BindPose{transform.Position(), transform.EulerAngles().z, transform.LocalEulerAngles().z};
}

bool EffectExists(const std::string& effect) {
    return bool(Engine::Resources::Load<Engine::GameObject>("Prefabs/" + effect));
}

} // namespace DesignerScripts::EventContext
