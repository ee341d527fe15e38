#include "DesignerScripts/Buff.h"

namespace DesignerScripts {

using namespace Battle;

struct Buff::Registries {
    Registry<BuffOnOccur> onOccur;
    Registry<BuffOnRemoved> onRemoved;
    Registry<BuffOnTick> onTick;
    Registry<BuffOnCast> onCast;
    Registry<BuffOnHit> onHit;
    Registry<BuffOnBeHurt> beHurt;
    Registry<BuffOnKill> onKill;
    Registry<BuffOnBeKilled> beKilled;

    Registries() {
        for (const char* key : {"OnBuffOccur", "RecordOriginProp", "AddAttack", "AddPowerEffic", "AddHud"})
            onOccur.Add(key, Unwritten<void, const BuffObjRef&, int>);
        for (const char* key : {"RestoreAttack", "RestorePowerEffic", "OnRemoveBuff"})
            onRemoved.Add(key, Unwritten<void, const BuffObjRef&>);
        for (const char* key : {"AddPower", "OnTickBuff", "On流血Tick"}) onTick.Add(key, Unwritten<void, const BuffObjRef&>);
        // Until their bodies exist the cast hooks leave the timeline as it came.
        for (const char* key : {"RecordUseCard", "OnBuffCast", "MergetSkill", "ReplaceSkill"})
            onCast.Add(key, [](const BuffObjRef&, const SkillObjRef&, const TimelineObjRef& timeline) { return timeline; });
        onHit.Add("OnBuffHit", Unwritten<void, const BuffObjRef&, DamageInfoRef&, ChaState*>);
        beHurt.Add("OnBeHurt", Unwritten<void, const BuffObjRef&, DamageInfoRef&, ChaState*>);
        onKill.Add("OnKill", Unwritten<void, const BuffObjRef&, DamageInfoRef&, ChaState*>);
        beKilled.Add("OnDead", Unwritten<void, const BuffObjRef&, DamageInfoRef&, ChaState*>);
    }
};

const Buff::Registries& Buff::All() {
    static const Registries registries;
    return registries;
}

const Registry<BuffOnOccur>& Buff::onOccurFunc() { return All().onOccur; }
const Registry<BuffOnRemoved>& Buff::onRemovedFunc() { return All().onRemoved; }
const Registry<BuffOnTick>& Buff::onTickFunc() { return All().onTick; }
const Registry<BuffOnCast>& Buff::onCastFunc() { return All().onCast; }
const Registry<BuffOnHit>& Buff::onHitFunc() { return All().onHit; }
const Registry<BuffOnBeHurt>& Buff::beHurtFunc() { return All().beHurt; }
const Registry<BuffOnKill>& Buff::onKillFunc() { return All().onKill; }
const Registry<BuffOnBeKilled>& Buff::beKilledFunc() { return All().beKilled; }

} // namespace DesignerScripts
