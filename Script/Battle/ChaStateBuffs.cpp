/*
 * Keeps a fighter's buff list and derives its properties and permissions from it. AddBuff creates
 * a buff or changes the stack of a held one, and BuffClock ages the list and takes spent buffs
 * off. Both finish through AttrRecheck, which sums base, equipment and buffs, or puts back the
 * last result when its inputs are unchanged. Hooks run in the middle of these methods and may
 * change the same list, which governs how the loops hold and remove buffs.
 */
#include <algorithm>
#include <cstring>
#include <type_traits>
#include "Script/Battle/ChaState.h"
#include "Script/Battle/Core/BattleTrace.h"
#include "Engine/Core/Log.h"

namespace Battle {

namespace {
// Equal bit for bit: a NaN matches itself and -0 does not match 0, so nothing that could change a
// result passes for the same.
template <typename T> bool SameBits(const T& a, const T& b) {
    // A type with padding may differ in bytes that hold no value; that only costs a full recheck.
    static_assert(std::has_unique_object_representations_v<T> || std::is_trivially_copyable_v<T>);
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// Lower priority comes first, and the stable sort keeps buffs of equal priority in the order they
// were added. BuffClock runs the hooks in this order.
void SortByPriority(std::vector<BuffObjRef>& buffs) {
    std::stable_sort(buffs.begin(), buffs.end(),
                     [](const BuffObjRef& a, const BuffObjRef& b) { return a->model.priority < b->model.priority; });
}
} // namespace

void ChaState::AddBuff(const AddBuffInfo& info) {
    std::vector<ObjectRef> casterFilter;
    // Without a caster the filter stays empty and matches a buff from anyone; with one, each
    // caster's buff is a separate entry.
    if (info.caster) casterFilter.push_back(info.caster);
    const std::vector<BuffObjRef> found = GetBuffById(info.buffModel.id, &casterFilter);
    int modStack = std::min(info.addStack, info.buffModel.maxStack);
    BuffObjRef changed;
    if (found.empty()) {
        // Removing stacks from a buff that is not held creates nothing and calls no hook.
        if (info.addStack < 1) {
            AttrRecheck();
            return;
        }
        changed = std::make_shared<BuffObj>(info.buffModel, info.caster, Self(), info.duration, modStack,
                                            info.permanent, info.buffParam.get(), info.param);
        buffs.push_back(changed);
        SortByPriority(buffs);
        BattleTrace::BuffAdded(*this, *changed);
    } else {
        changed = found.front();
        RefreshHeldBuff(*changed, info.buffParam.get(), info.duration, info.durationSetTo, info.permanent);
        // Trims modStack to the change that really happens. With stack 2 and maximum 3, adding 5
        // is first cut to 3 and then to 1; adding -5 becomes -2.
        const int afterAdd = changed->stack + modStack;
        if (afterAdd >= changed->model.maxStack)
            modStack = changed->model.maxStack - changed->stack;
        else if (afterAdd <= 0)
            modStack = -changed->stack;
        changed->stack += modStack;
        if (modStack != 0) BattleTrace::BuffRestacked(*this, *changed, modStack);
        // The emptied buff stays in the list until the next step removes it and runs onRemoved;
        // onOccur is skipped.
        if (changed->stack < 1) {
            AttrRecheck();
            return;
        }
    }
    if (info.buffModel.onOccur) info.buffModel.onOccur(changed, modStack);
    AttrRecheck();
}

void ChaState::RefreshHeldBuff(BuffObj& held, const ParamMap* buffParam, float duration, bool durationSetTo,
                               bool permanent) {
    held.buffParam = buffParam ? *buffParam : ParamMap{};
    // With 3 left and 5 given, the result is 5 when set and 8 when extended.
    held.duration = durationSetTo ? duration : duration + held.duration;
    held.permanent = permanent;
}

std::vector<BuffObjRef> ChaState::GetBuffById(const std::string& id, const std::vector<ObjectRef>* caster) const {
    std::vector<BuffObjRef> matches;
    // A null list and an empty one both mean no filter.
    const bool anyCaster = !caster || caster->empty();
    for (const BuffObjRef& buff : buffs) {
        if (buff->model.id != id) continue;
        if (!anyCaster && std::find(caster->begin(), caster->end(), buff->caster) == caster->end()) continue;
        matches.push_back(buff);
    }
    return matches;
}

bool ChaState::HasBuff(const std::string& id) const {
    return std::any_of(buffs.begin(), buffs.end(), [&id](const BuffObjRef& buff) { return buff->model.id == id; });
}

// Answers from the first buff of that id in list order, against the maximum in that buff's own
// model.
bool ChaState::HasBuffStack(const std::string& id) const {
    for (const BuffObjRef& buff : buffs)
        if (buff->model.id == id) return buff->stack >= buff->model.maxStack;
    return false;
}

bool ChaState::SameRecheckInputs() const {
    // The size test also keeps the index into _recheckedTerms below in range.
    if (!_rechecked || !SameBits(baseProp, _recheckedBase) || !SameBits(equipmentProp, _recheckedEquipment) ||
        buffs.size() != _recheckedTerms.size())
        return false;
    // Compares position by position, so the same buffs in another order count as a change.
    for (std::size_t i = 0; i < buffs.size(); ++i) {
        const BuffModel& model = buffs[i]->model;
        const RecheckTerm& term = _recheckedTerms[i];
        if (buffs[i]->stack != term.stack || !SameBits(model.propMod, term.propMod) || !SameBits(model.stateMod, term.stateMod))
            return false;
    }
    return true;
}

void ChaState::RememberRecheck() {
    _rechecked = true;
    _recheckedBase = baseProp;
    _recheckedEquipment = equipmentProp;
    _recheckedTerms.clear();
    // Stores values and not references, because scripts can edit a held model in place and that
    // edit must show up as a difference.
    for (const BuffObjRef& buff : buffs) _recheckedTerms.push_back({buff->model.propMod, buff->model.stateMod, buff->stack});
    _recheckedBuffProp = buffProp;
    _recheckedProp = _prop;
    _recheckedControl = _controlState;
}

void ChaState::AttrRecheck() {
    if (SameRecheckInputs()) {
        // buffProp is public and may have been written since, so the results are put back and not
        // assumed to be intact.
        buffProp = _recheckedBuffProp;
        _prop = _recheckedProp;
        _controlState = _recheckedControl;
    } else {
        _controlState = ChaControlState::origin;
        buffProp = {ChaProperty::zero, ChaProperty::zero};
        for (const BuffObjRef& buff : buffs) {
            // Slot 0 is added to the base and slot 1 multiplies the sum below. Both grow with the
            // stack, while stateMod counts once however high the stack is.
            for (std::size_t i = 0; i < 2; ++i)
                buffProp[i] = buffProp[i] + buff->model.propMod[i] * static_cast<float>(buff->stack);
            _controlState = _controlState + buff->model.stateMod;
        }
        _prop = (baseProp + equipmentProp + buffProp[0]) * buffProp[1];
        // The radii come from the base alone, so equipment and buffs cannot change a fighter's
        // size.
        _prop.bodyRadius = baseProp.bodyRadius;
        _prop.hitRadius = baseProp.hitRadius;
        RememberRecheck();
    }
    // Done on both paths, since unitMove may have been found only after the remembered recheck.
    if (unitMove) unitMove->bodyRadius = _prop.bodyRadius;
}

void ChaState::BuffClock(float dt) {
    std::vector<BuffObjRef> removal;
    // Walks by index and holds its own reference, because a hook that adds a buff can reallocate
    // and reorder the list.
    for (std::size_t i = 0; i < buffs.size(); ++i) {
        BuffObjRef buff = buffs[i];
        if (!buff->permanent) buff->duration -= dt;
        buff->timeElapsed += dt;
        if (buff->model.tickTime > 0.0f && buff->model.onTick) {
            // With a tick time of 1 and steps of 0.25, the hook runs on the third step, at 0.75,
            // and counting restarts from 0.
            buff->tickTime += dt;
            // Ticks once the time is within one step of the tick time.
            if (buff->tickTime >= buff->model.tickTime - dt) {
                buff->model.onTick(buff);
                buff->tickTime = 0.0f;
                ++buff->ticked;
            }
        }
        // Tested after the tick, so a buff can still tick in its last step, and a tick hook can
        // end it by changing duration or stack.
        if (buff->duration <= 0.0f || buff->stack < 1) {
            if (buff->model.onRemoved) buff->model.onRemoved(buff);
            BattleTrace::BuffRemoved(*this, *buff);
            // Erased only after the loop, so indexes do not shift and onRemoved still finds the
            // buff in the list. Once noted here it goes, even if a hook renews it.
            removal.push_back(buff);
        }
    }
    if (removal.empty()) return;
    // Matches by pointer, so another buff with the same id stays.
    std::erase_if(buffs, [&removal](const BuffObjRef& buff) {
        return std::find(removal.begin(), removal.end(), buff) != removal.end();
    });
    AttrRecheck();
}

void ChaState::RemoveExpiredBuffsWhileDead() {
    // Collected first, because the hooks and the erase below change the list being read.
    std::vector<BuffObjRef> expired;
    for (const BuffObjRef& buff : buffs)
        if (buff->duration <= 0.0f || buff->stack < 1) expired.push_back(buff);
    for (const BuffObjRef& buff : expired) {
        if (buff->model.onRemoved) buff->model.onRemoved(buff);
        BattleTrace::BuffRemoved(*this, *buff);
        std::erase(buffs, buff);
    }
}

} // namespace Battle
