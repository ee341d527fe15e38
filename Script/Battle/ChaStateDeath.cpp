/*
 * Carries a fighter through lethal hits, death, revival and knock-back. Kill either ends the
 * battle or starts the revival, a chain in which each flip or fill starts the next step from its
 * completion callback until Do复活 clears the dead flag. The fighter stays dead for that whole
 * chain. Knock-back is separate and keeps its own origin and tween state between hits.
 */
#include <algorithm>
#include <cmath>
#include "Script/Battle/Core/BattleTrace.h"
#include "Script/Battle/Core/Timers.h"
#include "Script/Battle/ChaState.h"
#include "Script/Battle/CommonScripts.h"
#include "Script/Battle/Core/DesignRows.h"
#include "Script/Battle/Records/DamageInfo.h"
#include "Script/Battle/SceneVariants.h"
#include "Script/Battle/Unit/Presentation.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Tween/TweenManager.h"
#include "Script/Battle/Unit/HurtFlash.h"
#include "Script/Battle/Core/BattleAudio.h"
#include "Script/Core/GameState.h"
#include "Script/Data/MonsterAsset.h"

namespace Battle {

namespace {
const std::string DeathEffect = "Prefabs/Effect/死亡和复活效果";
constexpr float FlipTime = 0.167f;
} // namespace

// Asks whether this one record would finish the fighter, without applying it. With 10 hp, a harm
// of 5 and a critical rate above 0 count as 10, so the answer is true.
bool ChaState::CanBeKilledByDamageInfo(const DamageInfo& damageInfo) const {
    if (_immuneTime > 0.0f || damageInfo.isHeal()) return false;
    bool isCrit = false;
    return CommonScripts::DamageValue(damageInfo, isCrit, false) >= resource->hp;
}

void ChaState::Kill() {
    if (dead) return;
    // Set before anything else, so a second lethal hit returns at the top and cannot end the
    // battle or start the revival twice.
    dead = true;
    BattleTrace::Death(*this);
    // The 复活 buff is what lets a main actor or boss revive; without it their death decides the
    // battle, while other fighters go on to revive either way.
    if (!HasBuff("复活")) {
        ChaState* actor = SceneVariants::MainActor();
        ChaState* boss = SceneVariants::MainBoss();
        if (actor && Name() == actor->Name()) {
            SceneVariants::EndBattle(false);
            return;
        }
        if (boss && Name() == boss->Name()) {
            SceneVariants::EndBattle(true);
            return;
        }
        if (unitMove) unitMove->LocalMoveTo(origin(), 0.05f, Engine::Ease::OutExpo);
    }
    Doing复活();
}

void ChaState::Doing复活() {
    immuneTime(_cfg ? _cfg->ReliveTime : 0.0f);
    if (unitMove) unitMove->LocalMoveTo(origin(), 0.05f, Engine::Ease::OutExpo);
    rotateToOrder = 0.0f;
    if (Engine::Ref<HurtFlash> flash = GetComponentInChildren<HurtFlash>()) flash->Reset();
    FlipDie();
}

void ChaState::FlipDie() {
    if (bindPoints) bindPoints->AddBindObject("Body", DeathEffect, "", false);
    if (!chaFlip) return;
    ChaState* self = this;
    // The card is swapped while the flip stands at 0, then turned to 1 with the back showing. With
    // a ReliveTime of 5 the chain takes about 0.167 + 5 + 0.167 + 0.167 = 5.5 in all.
    chaFlip->Flip(0.0f, FlipTime, [self] {
        if (self->iconGO) self->iconGO->SetActive(false);
        Engine::GameObject* back = self->bindPoints ? self->bindPoints->AddBindObject("Body", "Prefabs/Back", "Back", true) : nullptr;
        Engine::Ref<SpriteFill> fill = back ? back->GetComponentInChildren<SpriteFill>(true) : Engine::Ref<SpriteFill>();
        const float relive = self->_cfg ? self->_cfg->ReliveTime : 0.0f;
        if (fill) fill->Fill(0.0f, 1.0f, relive, [self] { self->Flip复活(); });
        if (self->chaFlip) self->chaFlip->Flip(1.0f, FlipTime, nullptr);
    });
}

void ChaState::Flip复活() {
    if (bindPoints) bindPoints->AddBindObject("Body", DeathEffect, "", false);
    if (!chaFlip) return;
    ChaState* self = this;
    chaFlip->Flip(0.0f, FlipTime, [self] {
        if (self->bindPoints) self->bindPoints->RemoveBindObject("Body", "Back");
        if (self->iconGO) self->iconGO->SetActive(true);
        if (self->chaFlip) self->chaFlip->Flip(1.0f, FlipTime, [self] { self->Do复活(); });
    });
}

void ChaState::Do复活() {
    _immuneTime = 0.0f;
    // Properties are reset before the Revive trace, which reads hp and max hp.
    InitBaseProp(_cfg ? _cfg->prop : baseProp);
    timelineControlState = ChaControlState::origin;
    dead = false;
    BattleTrace::Revive(*this);
    if (!_cfg) return;
    for (const std::string& id : _cfg->buffs)
        AddBuff(AddBuffInfo(DesignRows::Buff(id), Self(), Self(), 1, 1.0f, true, true));
}

void ChaState::OnHurt(const DamageInfo& damageInfo) {
    if (!damageInfo.damageEffect.hitFx.empty() && bindPoints)
        bindPoints->AddBindObject("Hurt", "Prefabs/" + damageInfo.damageEffect.hitFx, "", false);
    if (!damageInfo.damageEffect.hitAudio.empty()) BattleAudio::PlayEffect(damageInfo.damageEffect.hitAudio);
    if (_cfg && !_cfg->hurtAudio.empty()) BattleAudio::PlayEffect(_cfg->hurtAudio);
    HurtMove(damageInfo);
}

void ChaState::HurtMove(const DamageInfo& damageInfo) {
    const int harm = damageInfo.damage.Overall(false);
    const float duration = static_cast<float>(harm) * (1.0f / static_cast<float>(GameUtility::GameState::frameRate));
    // Harm sets the time in frames and the time sets the distance. At 60 frames per second a harm
    // of 6 gives 0.1 and 0.09, while a harm of 3 gives 0.05 and 0.045, raised to 0.07.
    const float distance = std::max(0.9f * duration, 0.07f);
    // The sign makes angles run counterclockwise from up: degree 0 pushes along +y, 90 along -x.
    const float radians = -damageInfo.degree * 3.14159265358979f / 180.0f;
    const glm::vec3 displacement(std::sin(radians) * distance, std::cos(radians) * distance, 0.0f);
    // A new knock-back while one runs starts from that one's origin, so hits never walk the card away.
    Engine::Transform& transform = GetTransform();
    const glm::vec3 start = _hurtMoving ? _hurtOrigin : transform.LocalPosition();
    _hurtMoving = true;
    _hurtOrigin = start;
    // Stops the old tween first, or two tweens would write the same position.
    _hurtTween.Kill();
    ChaState* self = this;
    _hurtTween = Timers::MoveLocal(transform, start + displacement, duration, Engine::Ease::OutQuad);
    _hurtTween.OnComplete([self, start] {
        self->_hurtTween = Timers::MoveLocal(self->GetTransform(), start, 0.05f, Engine::Ease::OutQuad);
        // Cleared only after the way back, so a hit during the return still uses the stored
        // origin.
        self->_hurtTween.OnComplete([self] { self->_hurtMoving = false; });
    });
}

} // namespace Battle
