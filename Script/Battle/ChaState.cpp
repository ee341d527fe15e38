#include "Battle/ChaState.h"
#include <algorithm>
#include <cmath>
#include <numbers>
#include "Battle/AI/SimpleAI.h"
#include "Battle/SceneVariants.h"
#include "Battle/Unit/EffectObject.h"
#include "Battle/Unit/HurtFlash.h"
#include "Script/Data/MonsterAsset.h"

namespace Battle {

namespace {
constexpr float RadToDeg = 180.0f / std::numbers::pi_v<float>;
}

ChaState::ChaState(std::string objectName) : SceneObject(std::move(objectName)) {}

ChaState::~ChaState() = default;

float ChaState::moveSpeed() const {
    const float speed = static_cast<float>(_prop.moveSpeed);
    return speed * 5.6f / (speed + 100.0f) + 0.2f;
}

glm::vec3 ChaState::origin() const { return _cfg ? _cfg->pos : glm::vec3(0.0f); }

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
    SynchronizedUnits();
    if (viewContainer && config) viewContainer->localScale = glm::vec3(config->scale);
}

void ChaState::SynchronizedUnits() {
    // The carrier brings its components with it; nothing to look up on a bare fighter.
}

void ChaState::SetView(CardView* look, AnimTable animInfo) {
    if (!look) return;
    view = Engine::Ref<CardView>(look);
    SynchronizedUnits();
    look->localPosition = glm::vec3(0.0f, localPosition.y, 0.0f);
    localPosition.z = 0.0f;
    look->localScale = glm::vec3(1.0f);
    if (unitAnim) unitAnim->animInfo = std::move(animInfo);
    if (_cfg) {
        if (!_cfg->icon.empty()) {
            look->iconSprite = "Icon/Actor/" + _cfg->icon;
            iconGO = ObjectRef(look);
        }
        if (!_cfg->border.empty()) look->borderSprite = "Icon/边框/" + _cfg->border;
    }
    SetupHud();
}

void ChaState::SetupHud() {
    if (hud) hud->Setup(this);
}

void ChaState::InitBaseProp(const ChaProperty& cProp) {
    baseProp = cProp;
    AttrRecheck();
    resource->hp = _prop.hp;
    resource->power = 0;
    resource->stamina = 100;
}

void ChaState::ModResource(const ChaResource& value) {
    resource = std::make_shared<ChaResource>(*resource + value);
    resource->hp = std::clamp(resource->hp, 0, std::max(_prop.hp, 0));
    resource->power = std::clamp(resource->power, 0, std::max(_prop.power, 0));
    resource->stamina = std::clamp(resource->stamina, 0, 100);
    if (_prop.hp > 0 && resource->hp <= 0) Kill();
}

void ChaState::MoveTo(glm::vec3 targetPos, float duration, Ease ease) {
    if (unitMove) unitMove->MoveTo(targetPos, duration, ease);
}

void ChaState::LocalMoveTo(glm::vec3 targetPos, float duration, Ease ease) {
    if (unitMove) unitMove->LocalMoveTo(targetPos, duration, ease);
}

void ChaState::MoveToOrigin() {
    if (unitMove) unitMove->LocalMoveTo(origin(), 0.05f, Ease::OutExpo);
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
    if (!bindPoints) return nullptr;
    return ObjectRef(bindPoints->AddBindObject(bindPointKey, "Prefabs/" + effect, effectKey, loop));
}

void ChaState::StopSightEffect(const std::string& bindPointKey, const std::string& effectKey) {
    if (bindPoints) bindPoints->RemoveBindObject(bindPointKey, effectKey);
}

void ChaState::Start() {
    rotateToOrder = EulerZ();
    SynchronizedUnits();
    AttrRecheck();
}

void ChaState::FixedUpdate(float dt) {
    if (SceneVariants::IsPause() || !SceneVariants::Is战斗中()) return;
    if (dead) {
        RemoveExpiredBuffsWhileDead();
        _wishToMoveDegree = _wishToFaceDegree = EulerZ();
        return;
    }
    if (_immuneTime > 0.0f) _immuneTime -= dt;
    for (const SkillObjRef& skill : skills)
        if (skill->cooldown > 0.0f) skill->cooldown -= dt;
    BuffClock(dt);

    const bool moving = moveOrder.x * moveOrder.x + moveOrder.y * moveOrder.y + moveOrder.z * moveOrder.z >= 9.9999994e-11f;
    _wishToMoveDegree = moving ? std::atan2(moveOrder.x, moveOrder.y) * RadToDeg : rotateToOrder;
    _wishToFaceDegree = rotateToOrder;

    if (unitRotate) {
        if (!controlState().canRotate) rotateToOrder = EulerZ();
        for (float turn : forceRotate) rotateToOrder += turn;
        unitRotate->targetDegree = rotateToOrder;
        forceRotate.clear();
    }
    if (unitAnim) {
        unitAnim->timeScale = 1.0f;
        const std::vector<std::string> queued = std::move(animOrder);
        animOrder.clear();
        for (const std::string& anim : queued) unitAnim->Play(anim);
    }
    if (animator) animator->speed = 1.0f;
}

void ChaState::StepComponents(float dt) {
    if (unitMove) unitMove->FixedStep(dt);
    if (unitAnim) unitAnim->FixedStep(dt);
    if (unitRotate) unitRotate->FixedStep(dt);
    if (bindPoints) bindPoints->FixedStep(dt);
    if (ai) ai->FixedUpdate();
}

} // namespace Battle
