/*
 * Describes a buff as plain data plus eight script hooks, each stored beside the parameters meant
 * for it. Models travel by value, for instance inside AddBuffInfo, so changing a number or
 * replacing a hook in one copy leaves the others alone. The tag list type also serves AoeModel.
 */
#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>
#include "Script/Battle/Buff/BuffHooks.h"
#include "Script/Battle/Core/Params.h"
#include "Script/Battle/Records/ChaControlState.h"
#include "Script/Records/ChaProperty.h"

namespace Battle {

using Tags = std::shared_ptr<const std::vector<std::string>>;
// The list is const once wrapped, since models that share it would all see a change.
inline Tags MakeTags(std::vector<std::string> tags) { return std::make_shared<const std::vector<std::string>>(std::move(tags)); }

// The design of one buff; copies share the tag and parameter arrays and the bound hooks.
struct BuffModel {
    std::string id;
    std::string name;
    std::int32_t priority = 0;
    std::int32_t maxStack = 1;
    Tags tags;
    float tickTime = 0.0f;
    // Starts as two zero sets; the constructor overwrites entries from the front.
    std::array<ChaProperty, 2> propMod{ChaProperty::zero, ChaProperty::zero};
    ChaControlState stateMod;
    BuffOnOccur onOccur;
    Params onOccurParams;
    BuffOnTick onTick;
    Params onTickParams;
    BuffOnRemoved onRemoved;
    Params onRemovedParams;
    BuffOnCast onCast;
    Params onCastParams;
    BuffOnHit onHit;
    Params onHitParams;
    BuffOnBeHurt onBeHurt;
    Params onBeHurtParams;
    BuffOnKill onKill;
    Params onKillParams;
    BuffOnBeKilled onBeKilled;
    Params onBeKilledParams;

    // Leaves tags null and the hooks empty; calling an empty std::function throws
    // std::bad_function_call, so test a hook before calling it.
    BuffModel() = default;
    // Hook names bind through the buff script registries; note removed comes before tick here.
    BuffModel(std::string id, std::string name, std::vector<std::string> tags, std::int32_t priority,
              std::int32_t maxStack, float tickTime, const std::string& onOccur, Params occurParam,
              const std::string& onRemoved, Params removedParam, const std::string& onTick, Params tickParam,
              const std::string& onCast, Params castParam, const std::string& onHit, Params hitParam,
              const std::string& beHurt, Params hurtParam, const std::string& onKill, Params killParam,
              const std::string& beKilled, Params beKilledParam, ChaControlState stateMod,
              const std::vector<ChaProperty>* propMod = nullptr);

    bool HasTag(const std::string& tag) const;
};

} // namespace Battle
