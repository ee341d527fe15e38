#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>
#include <glm/vec3.hpp>
#include "Script/Battle/Core/Params.h"
#include "Script/Battle/Records/Damage.h"
#include "Script/Battle/Records/DamageEffect.h"
#include "Script/Battle/Timeline/TimelineModel.h"
#include "Script/Data/SkillAsset.h"

// Kind-exact values for the design rows: an integer stays an int32, a float a float, a text a string.
// Parameter maps, area launchers and resource changes are shared objects; the other records are values.
namespace DesingerTables::RowValues {

inline Engine::Any Int(std::int32_t value) { return value; }
inline Engine::Any Float(float value) { return value; }
inline Engine::Any Bool(bool value) { return value; }
inline Engine::Any Str(const char* value) { return std::string(value); }
inline Engine::Any None() { return {}; }
inline Engine::Any Kind(Config::SkillType value) { return value; }
inline glm::vec3 Point(float x, float y, float z) { return glm::vec3(x, y, z); }
inline Engine::Any Vec(float x, float y, float z) { return Point(x, y, z); }
inline Engine::Any Effect(const char* hitFx, const char* hitAudio) { return Battle::DamageEffect(hitFx, hitAudio); }
inline Engine::Any DamageOf(std::int32_t physics, std::int32_t magic, std::int32_t bullet) {
    return Battle::Damage(physics, magic, bullet);
}

// A fresh parameter array; no two rows share one.
inline Battle::Params Args(std::initializer_list<Engine::Any> values = {}) {
    return Battle::MakeParams(Battle::ObjectArray(values));
}
// A skill-number map handed to an event, and a buff's own parameters (shared by its requests).
inline Battle::ParamMap Dict(std::initializer_list<std::pair<const std::string, Engine::Any>> entries) {
    return Battle::ParamMap(entries);
}
Battle::ParamMapRef BuffParams(std::initializer_list<std::pair<const std::string, Engine::Any>> entries);

// A ChaResource change (hp, power, stamina).
Engine::Any Resource(std::int32_t hp, std::int32_t power, std::int32_t stamina);

// A request for one stack of the buff row `key`, with no caster, target or param yet.
Engine::Any BuffRequest(const std::string& key, float duration, bool durationSetTo, bool permanent,
                     Battle::ParamMapRef buffParam = nullptr);

// A launcher of the bullet row `key`; motion and targeting bind by name, "" for none.
Engine::Any BulletRequest(const std::string& key, glm::vec3 position, float degree, float speed, float duration,
                       const std::string& tween, const std::string& targeting, bool useFireDegreeForever);

// A launcher of the area-effect row `key`, without motion or parameters.
Engine::Any AreaRequest(const std::string& key, glm::vec3 position, float radius, float duration, float degree);

// The two buffs that blade bullets leave: one stack each of 流血 and 易伤, permanent, 1 s.
Engine::Any BleedAndVulnerable();

inline Battle::TimelineNode Node(float time, const std::string& event, Battle::Params args) {
    return Battle::TimelineNode(time, event, std::move(args));
}
// A timeline row without a charge go-back.
inline Battle::TimelineModel Row(const std::string& id, float duration, std::vector<Battle::TimelineNode> nodes) {
    return Battle::TimelineModel(id, std::move(nodes), duration, Battle::TimelineGoTo::Null);
}

} // namespace DesingerTables::RowValues
