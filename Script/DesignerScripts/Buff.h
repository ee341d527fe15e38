/*
 * Declares the static functions through which buffs act in a battle, and the lookups that find the
 * hooks among them by name. The class declares no data of its own; the functions work on the buff,
 * fighters and damage record handed to them. Cast hooks pass a timeline along by return value:
 * each takes one and hands back the same or another. The other hooks return nothing and work
 * through side effects.
 */
#pragma once
#include <any>
#include "Script/Battle/Buff/BuffHooks.h"
#include "Script/Battle/Core/ObjectRef.h"
#include "Script/Battle/Core/Params.h"
#include "Script/DesignerScripts/Registry.h"

namespace Engine {
// A pointer return is all this header needs of the type, so the full definition stays out of it.
class GameObject;
}
namespace Battle {
struct BuffModel;
}

namespace DesignerScripts {

// The buff hook scripts, by name; all eight registries are built together on first use.
class Buff {
public:
    // The references returned by these lookups point into one static object that is not rebuilt,
    // so callers may keep them until the program shuts down.
    static const Registry<Battle::BuffOnOccur>& onOccurFunc();
    static const Registry<Battle::BuffOnRemoved>& onRemovedFunc();
    static const Registry<Battle::BuffOnTick>& onTickFunc();
    static const Registry<Battle::BuffOnCast>& onCastFunc();
    static const Registry<Battle::BuffOnHit>& onHitFunc();
    static const Registry<Battle::BuffOnBeHurt>& beHurtFunc();
    static const Registry<Battle::BuffOnKill>& onKillFunc();
    static const Registry<Battle::BuffOnBeKilled>& beKilledFunc();

    // Damage reactions of the defender and of the attacker.
    static void OnBeHurt(const Battle::BuffObjRef& buff, Battle::DamageInfoRef& damageInfo, Battle::ChaState* attacker);
    // The damage record comes as a non-const reference, so a hook can change or replace what the
    // caller goes on with.
    static void OnBuffHit(const Battle::BuffObjRef& buff, Battle::DamageInfoRef& damageInfo, Battle::ChaState* target);

    // Tick, property, cast, kill and death hooks.
    static void AddPower(const Battle::BuffObjRef& buff);
    static void On流血Tick(const Battle::BuffObjRef& buff);
    static void OnTickBuff(const Battle::BuffObjRef& buff);
    static void RecordOriginProp(const Battle::BuffObjRef& buff, int modStack);
    static void AddAttack(const Battle::BuffObjRef& buff, int modStack);
    static void RestoreAttack(const Battle::BuffObjRef& buff);
    static void AddPowerEffic(const Battle::BuffObjRef& buff, int modStack);
    static void RestorePowerEffic(const Battle::BuffObjRef& buff);
    // Runs the row's tags in order, each handler getting the timeline the one before it left. If
    // the carrier is not a registered fighter, the given timeline comes back untouched.
    static Battle::TimelineObjRef OnBuffCast(const Battle::BuffObjRef& buff, const Battle::SkillObjRef& skill,
                                             const Battle::TimelineObjRef& timeline);
    // Cast parameter 0 is the id of the skill to merge in. Without a cast skill, or without a row
    // for that id, the given timeline is returned.
    static Battle::TimelineObjRef MergetSkill(const Battle::BuffObjRef& buff, const Battle::SkillObjRef& skill,
                                              const Battle::TimelineObjRef& timeline);
    // Cast parameter 0 is the skill id to match and parameter 1 the id whose effect takes its
    // place. A cast of another skill keeps its timeline.
    static Battle::TimelineObjRef ReplaceSkill(const Battle::BuffObjRef& buff, const Battle::SkillObjRef& skill,
                                               const Battle::TimelineObjRef& timeline);
    // Returns the timeline it was given. Its work is the list kept in the buff's "UsedCard"
    // parameter and the heal that the list's length can trigger.
    static Battle::TimelineObjRef RecordUseCard(const Battle::BuffObjRef& buff, const Battle::SkillObjRef& skill,
                                                const Battle::TimelineObjRef& timeline);
    static void OnKill(const Battle::BuffObjRef& buff, Battle::DamageInfoRef& damageInfo, Battle::ChaState* target);
    static void OnDead(const Battle::BuffObjRef& buff, Battle::DamageInfoRef& damageInfo, Battle::ChaState* attacker);

    // Occur, remove and display hooks.
    static void OnBuffOccur(const Battle::BuffObjRef& buff, int modStack);
    // Takes modStack to fit the occur hook signature but does not use it; widgets read the buff's
    // current stack or duration instead.
    static void AddHud(const Battle::BuffObjRef& buff, int modStack);
    static void OnRemoveBuff(const Battle::BuffObjRef& buff);
    // Entry 0 of args names the widget. A null fighter or an empty name makes the call do nothing.
    static void RemoveHud(const Battle::BuffObjRef& buff, Battle::ChaState* cs, const Battle::Params& args);
    // Entries of args: 0 a tag the fighter must have (empty for no condition), 1 the bind point
    // key, 2 the effect, 3 the effect's own key, 4 a flag that is false when absent. With fewer
    // than three entries nothing happens, and degree is not used.
    static void PlaySightEffect(const Battle::BuffObjRef& buff, Battle::ChaState* cs, float degree, const Battle::Params& args);
    // Needs two entries in args, both text, and hands them to the fighter in that order; with
    // fewer it does nothing.
    static void StopSightEffect(const Battle::BuffObjRef& buff, Battle::ChaState* cs, const Battle::Params& args);
    // Whether PlaySightEffect with these arguments would change nothing now: its keyed effect is
    // already bound, or there is no point or no effect to show. A buff that fills a bar always changes it.
    static bool SightEffectShown(const Battle::BuffModel& model, const Battle::ChaState* cs, const Battle::Params& args);

    // Routines the hooks share.
    static void On伤害改变(const Battle::BuffObjRef& buff, Battle::DamageInfoRef& damageInfo, const Battle::Params& args);
    static void On吸血(Battle::ChaState* carrierState, Battle::DamageInfoRef& damageInfo, const Battle::Params& args);
    // The default for args is a null list, which is what the cast hooks pass when they spend a
    // buff across a side.
    static void RemoveBuff(const Battle::BuffObjRef& buff, Battle::ChaState* cs, const Battle::Params& args = nullptr);
    static void AddBuffToTarget(const Battle::ObjectRef& caster, const Battle::ObjectRef& target, const Battle::Params& args);
    static Engine::GameObject* CreateSightEffect(const Battle::BuffObjRef& buff, Battle::ChaState* cs, float degree,
                                                 const Battle::Params& args);
    static void ClearDebuff(Battle::ChaState* carrierState);
    static void ClearStackDebuff(const Battle::BuffObjRef& buff, Battle::ChaState* cs);
    static void ClearRandomDebuff(const Battle::BuffObjRef& buff, Battle::ChaState* cs);

private:
    // Defined in Buff.cpp, so the list of registered names can change without recompiling the code
    // that includes this header.
    struct Registries;
    static const Registries& All();
};

} // namespace DesignerScripts
