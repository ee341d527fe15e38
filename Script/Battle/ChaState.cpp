/*
 * Runs a fighter's fixed step and passes its orders on to motion, rotation and animation. Orders
 * pile up in public fields such as rotateToOrder, forceRotate and animOrder, and FixedStep hands
 * them to the unit components. Init comes before SetView, because the look takes its icon, border
 * and scale from the config stored there. Resources are clamped against the properties that
 * AttrRecheck works out, so those must be current before hp is filled or changed.
 */
#include "Script/Battle/ChaState.h"
#include <algorithm>
#include <cmath>
#include <numbers>
#include "Script/Battle/SceneVariants.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Reflection.h"
#include "Engine/Core/Time.h"
#include "Script/Data/MonsterAsset.h"
#include "Script/UI/Hud/Hud.h"

ENGINE_REGISTER_TYPE_AS(Battle::ChaState, "ChaState")

namespace Battle {

namespace {
constexpr float RadToDeg = 180.0f / std::numbers::pi_v<float>;
}

ChaState::ChaState() = default;

ChaState::~ChaState() = default;

float ChaState::moveSpeed() const {
    const float speed = static_cast<float>(_prop.moveSpeed);
    // Speed gives diminishing returns: 0 yields 0.2, 100 yields 100 * 5.6 / 200 + 0.2 = 3, and
    // large values approach 5.8.
    return speed * 5.6f / (speed + 100.0f) + 0.2f;
}

glm::vec3 ChaState::origin() const { return _cfg ? _cfg->pos : glm::vec3(0.0f); }

// Takes over the list and points _tags at it, which ends the use of a list shared through SetTags.
void ChaState::SetOwnTags(std::vector<std::string> own) {
    _ownTags = std::move(own);
    _tags = &_ownTags;
}

bool ChaState::HasTag(const std::string& tag) const {
    return std::find(_tags->begin(), _tags->end(), tag) != _tags->end();
}

void ChaState::Init(std::int32_t id, Config::MonsterAsset* config) {
    Id = id;
    side = config ? config->side : 0;
    _cfg = config;
    // Finds the view container that the scaling below needs.
    synchronizedUnits();
    if (_viewContainer && config) _viewContainer->GetTransform().SetLocalScale(glm::vec3(config->scale));
}

// Fills only empty references, so a container set by hand survives and a component added later is
// found on the next call.
void ChaState::synchronizedUnits() {
    if (!unitMove) unitMove = GetComponent<UnitMove>();
    if (!unitAnim) unitAnim = GetComponent<UnitAnim>();
    if (!unitRotate) unitRotate = GetComponent<UnitRotate>();
    if (!animator) animator = GetComponent<Engine::Animator>();
    if (!bindPoints) bindPoints = GetComponent<UnitBindManager>();
    if (!_viewContainer)
        if (Engine::Ref<ViewContainer> marker = GetComponentInChildren<ViewContainer>(true))
            _viewContainer = ObjectRef(&marker->GetGameObject());
}

void ChaState::SetView(Engine::GameObject* look, AnimTable animInfo) {
    if (!look) return;
    // Replaced with each look, as the flip belongs to the look and not to the fighter.
    chaFlip = look->GetComponent<ChaFlip>();
    synchronizedUnits();
    if (_viewContainer) look->GetTransform().SetParent(&_viewContainer->GetTransform(), true);
    Engine::Transform& own = GetTransform();
    look->GetTransform().SetPosition(glm::vec3(0.0f, own.Position().y, 0.0f));
    own.SetPosition(glm::vec3(own.Position().x, own.Position().y, 0.0f));
    // A local scale of one lets the look take the container's scale, which Init set from the
    // config.
    look->GetTransform().SetLocalScale(glm::vec3(1.0f));
    if (unitAnim) unitAnim->animInfo = std::move(animInfo);
    if (_cfg) {
        SetIcon(look, _cfg->icon);
        SetBG(look, _cfg->border);
    }
    SetNamePlate(look);
    SetupHud();
}

void ChaState::SetupHud() {
    if (Engine::Ref<Hud> hud = GetComponent<Hud>()) hud->Setup(&GetTransform());
}

void ChaState::InitBaseProp(const ChaProperty& cProp) {
    baseProp = cProp;
    // Must run before hp is filled, so that the fighter starts at a maximum that includes
    // equipment and buffs.
    AttrRecheck();
    resource->hp = _prop.hp;
    resource->power = 0;
    resource->stamina = 100;
}

ChaResource ChaState::ResourceAfter(const ChaResource& value) const {
    ChaResource after = *resource + value;
    // The inner max keeps the upper bound from dropping below 0, which std::clamp does not allow.
    // With hp 30 and a change of -50, the sum of -20 becomes 0.
    after.hp = std::clamp(after.hp, 0, std::max(_prop.hp, 0));
    after.power = std::clamp(after.power, 0, std::max(_prop.power, 0));
    after.stamina = std::clamp(after.stamina, 0, 100);
    return after;
}

void ChaState::ModResource(const ChaResource& value) {
    // Puts a new object in place instead of editing the old one, so whoever still holds the
    // earlier pointer keeps the earlier values.
    resource = std::make_shared<ChaResource>(ResourceAfter(value));
    // A fighter whose maximum hp is 0 has no life to lose and is not killed here.
    if (_prop.hp > 0 && resource->hp <= 0) Kill();
}

void ChaState::MoveTo(glm::vec3 targetPos, float duration, Engine::Ease ease) {
    if (unitMove) unitMove->MoveTo(targetPos, duration, ease);
}

void ChaState::LocalMoveTo(glm::vec3 targetPos, float duration, Engine::Ease ease) {
    if (unitMove) unitMove->LocalMoveTo(targetPos, duration, ease);
}

void ChaState::MoveToOrigin() {
    if (unitMove) unitMove->LocalMoveTo(origin(), 0.05f, Engine::Ease::OutExpo);
    // Set even without a motion component; FixedStep passes it to the rotation.
    rotateToOrder = 0.0f;
}

void ChaState::DisableMove() {
    if (unitMove) unitMove->DisableMove();
}

void ChaState::EnableMove() {
    if (unitMove) unitMove->EnableMove();
}

ObjectRef ChaState::PlaySightEffect(const std::string& bindPointKey, const std::string& effect, const std::string& effectKey,
                                    bool loop) {
    // Without bind points there is nowhere to attach the effect, so the caller gets an empty
    // reference.
    if (!bindPoints) return nullptr;
    return ObjectRef(bindPoints->AddBindObject(bindPointKey, "Prefabs/" + effect, effectKey, loop));
}

void ChaState::StopSightEffect(const std::string& bindPointKey, const std::string& effectKey) {
    if (bindPoints) bindPoints->RemoveBindObject(bindPointKey, effectKey);
}

void ChaState::Start() {
    // Takes the present angle as the order, otherwise the first step would turn the fighter to 0.
    rotateToOrder = EulerZ(GetGameObject());
    synchronizedUnits();
    AttrRecheck();
}

void ChaState::FixedUpdate() { FixedStep(Engine::Time::fixedDeltaTime()); }

void ChaState::FixedStep(float dt) {
    // Outside a running battle everything stops together: cooldowns, immune time, buffs and queued
    // orders.
    if (SceneVariants::IsPause() || !SceneVariants::Is战斗中()) return;
    if (dead) {
        // The dead skip BuffClock, so durations stand still and only buffs already spent are taken
        // off.
        RemoveExpiredBuffsWhileDead();
        _wishToMoveDegree = _wishToFaceDegree = EulerZ(GetGameObject());
        return;
    }
    if (_immuneTime > 0.0f) _immuneTime -= dt;
    // The last step can carry a cooldown just below zero, so test for <= 0 and not for equality.
    for (const SkillObjRef& skill : skills)
        if (skill->cooldown > 0.0f) skill->cooldown -= dt;
    // Runs before the rotation below, so a buff that expires now lifts its turning lock in the
    // same step.
    BuffClock(dt);

    // Compares the squared length; an order shorter than about 0.00001 counts as standing still,
    // and the move angle then follows the facing order.
    const bool moving = moveOrder.x * moveOrder.x + moveOrder.y * moveOrder.y + moveOrder.z * moveOrder.z >= 9.9999994e-11f;
    _wishToMoveDegree = moving ? std::atan2(moveOrder.x, moveOrder.y) * RadToDeg : rotateToOrder;
    _wishToFaceDegree = rotateToOrder;

    if (unitRotate) {
        // A fighter that may not rotate loses its pending order, yet forced turns still apply: at
        // angle 30 with an order of 90 and a forced turn of 10, the target is 40.
        if (!controlState().canRotate) rotateToOrder = EulerZ(GetGameObject());
        for (float turn : forceRotate) rotateToOrder += turn;
        unitRotate->targetDegree = rotateToOrder;
        forceRotate.clear();
    }
    if (unitAnim) {
        unitAnim->timeScale = 1.0f;
        // Taken out of the member before playing, so an order added meanwhile waits for the next
        // step and does not disturb this loop.
        const std::vector<std::string> queued = std::move(animOrder);
        animOrder.clear();
        for (const std::string& anim : queued) unitAnim->Play(anim);
    }
    if (animator) animator->speed = 1.0f;
}

} // namespace Battle
