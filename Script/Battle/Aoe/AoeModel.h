#pragma once
#include <string>
#include "Script/Battle/Aoe/AoeHooks.h"
#include "Script/Battle/Buff/BuffModel.h"
#include "Script/Battle/Core/Params.h"

namespace Battle {

// The design of an area effect: look, tick time and hooks.
struct AoeModel {
    std::string id;
    std::string viewTemplate;
    bool removeOnObstacle = false;
    Tags tags;
    float tickTime = 0.0f;
    AoeOnCreate onCreate;
    Params onCreateParams;
    AoeOnTick onTick;
    Params onTickParams;
    AoeOnRemoved onRemoved;
    Params onRemovedParams;
    AoeOnCharacterEnter onChaEnter;
    Params onChaEnterParams;
    AoeOnCharacterLeave onChaLeave;
    Params onChaLeaveParams;
    AoeOnBulletEnter onBulletEnter;
    Params onBulletEnterParams;
    AoeOnBulletLeave onBulletLeave;
    Params onBulletLeaveParams;

    AoeModel() = default;
    // The hook pairs come in the order create, removed, tick, fighters enter/leave, bullets enter/leave.
    AoeModel(std::string id, std::string viewTemplate, std::vector<std::string> tags, float tickTime,
             bool removeOnObstacle, const std::string& onCreate, Params createParams, const std::string& onRemoved,
             Params removedParams, const std::string& onTick, Params tickParams, const std::string& onChaEnter,
             Params chaEnterParams, const std::string& onChaLeave, Params chaLeaveParams,
             const std::string& onBulletEnter, Params bulletEnterParams, const std::string& onBulletLeave,
             Params bulletLeaveParams);
};

} // namespace Battle
