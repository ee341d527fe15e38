#pragma once
#include <optional>
#include <string>
#include <glm/vec3.hpp>
#include "Script/Battle/Core/Handles.h"
#include "Script/Battle/Core/ObjectRef.h"
#include "Script/Battle/Core/Params.h"

namespace Battle {
class ChaState;
class SkillObj;
} // namespace Battle

// What every timeline event reads from its run: the caster, its fighter, the source skill and the
// places on the board it fires from.
namespace DesignerScripts::EventContext {

// The caster object; absent once it has been destroyed.
Engine::GameObject* Caster(const Battle::TimelineObjRef& timeline);
// The fighter registered under the caster's name, or null.
Battle::ChaState* Fighter(const Battle::TimelineObjRef& timeline);
// The caster's object name, "" without a caster.
std::string CasterName(const Battle::TimelineObjRef& timeline);
// The run's source skill; a run without one is a content fault for the events that need it.
Battle::SkillObjRef RequiredSkill(const Battle::TimelineObjRef& timeline);
// The fighter's level of its learned skill with that id, 1 when it has none.
int SkillLevel(const Battle::ChaState* fighter, const std::string& id);
// The skill's description number idx at its own level.
float SkillExtra(const Battle::SkillObj& skill, int index);

glm::vec3 Position(const Engine::GameObject& object);
glm::vec3 Position(const Battle::ChaState& fighter);
// The object's world and local rotation about z, in degrees within [0, 360).
float Degree(const Engine::GameObject& object);
float LocalDegree(const Engine::GameObject& object);

// A bind point's world position and rotation about z, world or local.
struct BindPose {
    glm::vec3 position;
    float degree;
    float localDegree;
};
// Whether the object carries bind points at all.
bool HasBindPoints(const Engine::GameObject& object);
std::optional<BindPose> BindPoint(const Engine::GameObject& object, const std::string& key);

// Whether an effect template exists under "Prefabs/".
bool EffectExists(const std::string& effect);

} // namespace DesignerScripts::EventContext
