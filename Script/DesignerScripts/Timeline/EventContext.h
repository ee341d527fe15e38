#pragma once
#include <string>
#include <glm/vec3.hpp>
#include "Battle/Core/Handles.h"
#include "Battle/Core/Params.h"
#include "Battle/Core/SceneObject.h"

namespace Battle {
class ChaState;
class UnitBindPoint;
} // namespace Battle

// What every timeline event reads from its run: the caster, its fighter and the source skill.
namespace DesignerScripts::EventContext {

// The caster object; absent once it has been destroyed.
Battle::SceneObject* Caster(const Battle::TimelineObjRef& timeline);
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

// A bind point of the object's fighter, or null when it has no such point.
Battle::UnitBindPoint* BindPoint(Battle::SceneObject* object, const std::string& key);
glm::vec3 BindPointPosition(const Battle::SceneObject& object, const Battle::UnitBindPoint& point);
float BindPointDegree(const Battle::SceneObject& object, const Battle::UnitBindPoint& point);

} // namespace DesignerScripts::EventContext
