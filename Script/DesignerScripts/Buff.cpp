/*
 * Ties text names to the static hook functions of Buff, with a separate registry for each kind of
 * hook. The accessors at the end go through All(), so a lookup of one kind also builds the other
 * registries, and later calls return references into that same object. A function declared in the
 * class but not added here, such as RemoveHud, cannot be found by name through them.
 */
#include "Script/DesignerScripts/Buff.h"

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
        // The text is the lookup key and is independent of the C++ identifier: renaming a function
        // leaves its key alone, while editing the text changes which name finds it.
        onOccur.Add("OnBuffOccur", &Buff::OnBuffOccur);
        onOccur.Add("RecordOriginProp", &Buff::RecordOriginProp);
        onOccur.Add("AddAttack", &Buff::AddAttack);
        onOccur.Add("AddPowerEffic", &Buff::AddPowerEffic);
        onOccur.Add("AddHud", &Buff::AddHud);
        onRemoved.Add("RestoreAttack", &Buff::RestoreAttack);
        onRemoved.Add("RestorePowerEffic", &Buff::RestorePowerEffic);
        onRemoved.Add("OnRemoveBuff", &Buff::OnRemoveBuff);
        onTick.Add("AddPower", &Buff::AddPower);
        onTick.Add("OnTickBuff", &Buff::OnTickBuff);
        onTick.Add("On流血Tick", &Buff::On流血Tick);
        onCast.Add("RecordUseCard", &Buff::RecordUseCard);
        onCast.Add("OnBuffCast", &Buff::OnBuffCast);
        onCast.Add("MergetSkill", &Buff::MergetSkill);
        onCast.Add("ReplaceSkill", &Buff::ReplaceSkill);
        onHit.Add("OnBuffHit", &Buff::OnBuffHit);
        beHurt.Add("OnBeHurt", &Buff::OnBeHurt);
        onKill.Add("OnKill", &Buff::OnKill);
        beKilled.Add("OnDead", &Buff::OnDead);
    }
};

const Buff::Registries& Buff::All() {
    // Built on the first call, once even if threads race to it, so it does not depend on the
    // start-up order of globals in other source files.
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
