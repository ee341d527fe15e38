/*
 * Builds an area-effect design from plain values and hook names. Each name goes to Bind with the
 * script table of its own event, and the result is stored beside the parameters meant for that
 * hook, so a finished model carries callables and no hook names.
 */
#include "Script/Battle/Aoe/AoeModel.h"
#include "Script/DesignerScripts/AoE.h"

namespace Battle {

using DesignerScripts::Bind;

AoeModel::AoeModel(std::string id, std::string viewTemplate, std::vector<std::string> tags, float tickTime,
                   bool removeOnObstacle, const std::string& onCreateName, Params createParams,
                   const std::string& onRemovedName, Params removedParams, const std::string& onTickName,
                   Params tickParams, const std::string& onChaEnterName, Params chaEnterParams,
                   const std::string& onChaLeaveName, Params chaLeaveParams, const std::string& onBulletEnterName,
                   Params bulletEnterParams, const std::string& onBulletLeaveName, Params bulletLeaveParams)
    : id(std::move(id)), viewTemplate(std::move(viewTemplate)), removeOnObstacle(removeOnObstacle),
      tags(MakeTags(std::move(tags))), tickTime(tickTime) {
    using Scripts = DesignerScripts::AoE;
    // Each Bind call gets the table of one event only, so a name has to be registered under the
    // event it is passed for.
    onCreate = Bind(Scripts::onCreateFunc(), onCreateName);
    onCreateParams = std::move(createParams);
    onRemoved = Bind(Scripts::onRemovedFunc(), onRemovedName);
    onRemovedParams = std::move(removedParams);
    // Tick comes third here although the struct declares it second; the name and parameter pairs
    // share the same types, so swapped pairs would still compile.
    onTick = Bind(Scripts::onTickFunc(), onTickName);
    onTickParams = std::move(tickParams);
    onChaEnter = Bind(Scripts::onChaEnterFunc(), onChaEnterName);
    onChaEnterParams = std::move(chaEnterParams);
    onChaLeave = Bind(Scripts::onChaLeaveFunc(), onChaLeaveName);
    onChaLeaveParams = std::move(chaLeaveParams);
    onBulletEnter = Bind(Scripts::onBulletEnterFunc(), onBulletEnterName);
    onBulletEnterParams = std::move(bulletEnterParams);
    onBulletLeave = Bind(Scripts::onBulletLeaveFunc(), onBulletLeaveName);
    onBulletLeaveParams = std::move(bulletLeaveParams);
}

} // namespace Battle
