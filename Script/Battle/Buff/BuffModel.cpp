/*
 * Builds a buff design from plain values and hook names, and answers tag queries on it. The
 * constructor hands each name to Bind with the script table of that event and stores the result
 * next to its parameters, so the model itself keeps no hook names.
 */
#include "Script/Battle/Buff/BuffModel.h"
#include <algorithm>
#include "Script/DesignerScripts/Buff.h"

namespace Battle {

using DesignerScripts::Bind;

BuffModel::BuffModel(std::string id, std::string name, std::vector<std::string> tags, std::int32_t priority,
                     std::int32_t maxStack, float tickTime, const std::string& onOccurName, Params occurParam,
                     const std::string& onRemovedName, Params removedParam, const std::string& onTickName,
                     Params tickParam, const std::string& onCastName, Params castParam, const std::string& onHitName,
                     Params hitParam, const std::string& beHurtName, Params hurtParam, const std::string& onKillName,
                     Params killParam, const std::string& beKilledName, Params beKilledParam, ChaControlState stateMod,
                     const std::vector<ChaProperty>* propModArg)
    : id(std::move(id)), name(std::move(name)), priority(priority), maxStack(maxStack),
      tags(MakeTags(std::move(tags))), tickTime(tickTime), stateMod(stateMod) {
    if (propModArg) {
        // At most two entries are taken: three given fill propMod from the first two, one given
        // leaves the second at zero, and a null pointer leaves both at zero.
        const std::size_t count = std::min<std::size_t>(2, propModArg->size());
        for (std::size_t i = 0; i < count; ++i) propMod[i] = (*propModArg)[i];
    }
    using Scripts = DesignerScripts::Buff;
    onOccur = Bind(Scripts::onOccurFunc(), onOccurName);
    onOccurParams = std::move(occurParam);
    onRemoved = Bind(Scripts::onRemovedFunc(), onRemovedName);
    onRemovedParams = std::move(removedParam);
    onTick = Bind(Scripts::onTickFunc(), onTickName);
    onTickParams = std::move(tickParam);
    onCast = Bind(Scripts::onCastFunc(), onCastName);
    onCastParams = std::move(castParam);
    onHit = Bind(Scripts::onHitFunc(), onHitName);
    onHitParams = std::move(hitParam);
    onBeHurt = Bind(Scripts::beHurtFunc(), beHurtName);
    onBeHurtParams = std::move(hurtParam);
    onKill = Bind(Scripts::onKillFunc(), onKillName);
    onKillParams = std::move(killParam);
    onBeKilled = Bind(Scripts::beKilledFunc(), beKilledName);
    onBeKilledParams = std::move(beKilledParam);
}

bool BuffModel::HasTag(const std::string& tag) const {
    // A default-constructed model has null tags and so matches nothing; otherwise the whole string
    // must be equal, case included.
    return tags && std::find(tags->begin(), tags->end(), tag) != tags->end();
}

} // namespace Battle
