/*
 * Builds a bullet design from plain values and script names. Each hook name is turned into a
 * callable through its own table in DesignerScripts::Bullet, so copies of the model carry bound
 * functions and need no lookup.
 */
#include "Script/Battle/Bullet/BulletModel.h"
#include "Script/DesignerScripts/Bullet.h"

namespace Battle {

using DesignerScripts::Bind;

namespace {
// Swaps a null parameter set for EmptyParams(), so the model built below does not keep the null.
Params OrEmpty(Params params) { return params ? std::move(params) : EmptyParams(); }
} // namespace

BulletModel::BulletModel(std::string id, std::string viewTemplate, const std::string& onCreateName,
                         Params createParams, const std::string& onHitName, Params hitParams,
                         const std::string& onRemovedName, Params removedParams, MoveType moveType,
                         bool removeOnObstacle, float radius, std::int32_t hitTimes, float sameTargetDelay,
                         bool hitFoe, bool hitAlly)
    : id(std::move(id)), viewTemplate(std::move(viewTemplate)), radius(radius), hitTimes(hitTimes),
      sameTargetDelay(sameTargetDelay), moveType(moveType), removeOnObstacle(removeOnObstacle), hitFoe(hitFoe),
      hitAlly(hitAlly) {
    using Scripts = DesignerScripts::Bullet;
    // The name arguments are spelled differently from the hooks, so onCreate, onHit and onRemoved
    // mean the members here.
    onCreate = Bind(Scripts::onCreateFunc(), onCreateName);
    onCreateParam = OrEmpty(std::move(createParams));
    onHit = Bind(Scripts::onHitFunc(), onHitName);
    onHitParams = OrEmpty(std::move(hitParams));
    onRemoved = Bind(Scripts::onRemovedFunc(), onRemovedName);
    onRemovedParams = OrEmpty(std::move(removedParams));
}

} // namespace Battle
