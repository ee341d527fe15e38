#pragma once
#include "Engine/Core/Any.h"
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>
#include "Script/Battle/Buff/AddBuffInfo.h"
#include "Script/Battle/Buff/BuffObj.h"
#include "Script/Battle/ChaState.h"
#include "Script/Battle/Records/Damage.h"
#include "Script/Records/DamageInfoTag.h"

namespace Config {
class SkillAsset;
}

namespace DesignerScripts::BuffSupport {

// The registered fighter of a scene object, or none.
Battle::ChaState* FighterOf(const Battle::ObjectRef& object);
inline Battle::ChaState* CarrierOf(const Battle::BuffObjRef& buff) { return FighterOf(buff->carrier); }
inline std::string NameOf(const Battle::ObjectRef& object) { return object ? object->Name() : std::string(); }

// The buff's tags in row order; a row without tags has none.
const std::vector<std::string>& TagsOf(const Battle::BuffModel& model);
bool HasBuffTag(const Battle::BuffModel& model, const std::string& tag);

// One add-buff request to a fighter.
void Give(Battle::ChaState* to, const Battle::BuffModel& model, const Battle::ObjectRef& caster,
          const Battle::ObjectRef& target, int stack, float duration, bool durationSet, bool permanent,
          Engine::Any param = {});
// The buff table's model of an id; a missing id is a content fault.
const Battle::BuffModel& BuffRow(const std::string& id);

// The learned level of a skill, 1 when not learned.
int SkillLevel(const Battle::ChaState& fighter, const std::string& id);
// The skill config of an id; a missing one is a content fault.
const Config::SkillAsset& SkillConfig(const std::string& id);
// A skill number at a level, truncated toward zero.
int SkillNumber(const std::string& id, int level, int index);

// Heals and damages without hit effect, direction 0 and critical rate 0.
void QueueDamage(const Battle::ObjectRef& from, const Battle::ObjectRef& to, Battle::Damage damage,
                 std::vector<Battle::DamageInfoTag> tags);
void QueueHeal(const Battle::ObjectRef& from, const Battle::ObjectRef& to, int amount, Battle::DamageInfoTag tag);

// Text entry of a parameter array: an absent or empty entry reads as "".
std::string TextAt(const Battle::Params& params, std::size_t index);

// One hook's handlers by buff tag: the hook runs a row's tags in order, and a tag without a handler
// does nothing there.
template <typename... Args>
class TagHandlers {
public:
    using Handler = void (*)(Args...);

    TagHandlers(std::initializer_list<std::pair<std::string, Handler>> entries) {
        for (const auto& [tag, handler] : entries)
            if (!_handlers.emplace(tag, handler).second) throw std::logic_error("tag handled twice: \"" + tag + "\"");
    }
    void Run(const std::string& tag, Args... args) const {
        const auto it = _handlers.find(tag);
        if (it != _handlers.end()) it->second(args...);
    }
    std::vector<std::string> Tags() const {
        std::vector<std::string> tags;
        for (const auto& entry : _handlers) tags.push_back(entry.first);
        return tags;
    }

private:
    std::unordered_map<std::string, Handler> _handlers;
};

// The tags each hook family acts on.
std::vector<std::string> OccurTags();
std::vector<std::string> RemoveTags();
std::vector<std::string> TickTags();
std::vector<std::string> PowerTags();
std::vector<std::string> CastTags();
std::vector<std::string> HitTags();
std::vector<std::string> BeHurtTags();
std::vector<std::string> KillTags();
std::vector<std::string> DeathTags();
std::vector<std::string> HudPlaceTags();

// A buff parameter that must be present.
template <typename T>
const T& RequiredParam(const Battle::ParamMap& map, const std::string& key) {
    const T* value = Battle::MapValue<T>(map, key);
    if (!value) throw Battle::ParamError("buff parameter \"" + key + "\" is missing");
    return *value;
}

} // namespace DesignerScripts::BuffSupport
