/*
 * Carries out the life of a bullet: sound and bookkeeping at creation, damage, buffs, areas or a
 * grab on a hit, an effect or area at removal, and steering and target choice in between. The
 * skill behind a hit is found by the name of the bullet's game object, and the design values come
 * from the parameter lists of its model. The grab spans several hits and keeps its state in
 * bullet->param: Grab stores "_target" and "_parent", and Release uses them once the bullet
 * touches its caster.
 */
#include <cmath>
#include <glm/trigonometric.hpp>
#include "Script/Battle/Aoe/AoeLauncher.h"
#include "Script/Battle/Bullet/BulletState.h"
#include "Script/Battle/ChaState.h"
#include "Script/Battle/Core/BattleAudio.h"
#include "Script/Battle/Core/Timers.h"
#include "Script/Battle/Records/DamageInfo.h"
#include "Script/Battle/SceneVariants.h"
#include "Script/DesignerScripts/Buff/BuffSupport.h"
#include "Script/DesignerScripts/Bullet.h"
#include "Engine/Core/Log.h"
#include "Script/Data/ConfigManager.h"
#include "Script/Data/DataManager.h"
#include "Script/Data/SkillAsset.h"

namespace DesignerScripts {

using namespace Battle;
using BuffSupport::FighterOf;
using BuffSupport::NameOf;
using BuffSupport::TextAt;

namespace {

// A component can be destroyed while a pointer to it remains, so a null test alone is not enough.
bool Alive(const Engine::Component* component) { return component && !component->IsDestroyed(); }

glm::vec3 PositionOf(const Engine::Component& component) { return component.GetTransform().Position(); }

// The damage of a hit by a bullet without skill tags.
const std::vector<DamageInfoTag>& DefaultTags() {
    static const std::vector<DamageInfoTag> tags{DamageInfoTag::directDamage, DamageInfoTag::虚招, DamageInfoTag::无视架势,
                                                 DamageInfoTag::无视格挡};
    return tags;
}

// A bullet is named after its skill: the caster's own, else the one its side's body learned.
SkillObjRef BulletSkill(const ChaState* caster, const std::string& id) {
    if (!caster) return nullptr;
    if (SkillObjRef own = caster->GetSkillById(id)) return own;
    const ChaState* body = SceneVariants::GetBody(caster->GetGameObject().Name());
    return body ? body->GetSkillById(id) : nullptr;
}

// Without a caster the configured value 1 is used with its fraction cut off, or 0 when the skill
// has no config.
int SkillDamage(const ChaState* caster, const std::string& id) {
    if (caster) return Manager::DataManager::GetSkillDamage(*caster, id);
    const Config::SkillAsset* config = Manager::ConfigManager::GetSkill(id);
    return config ? static_cast<int>(config->GetValue(1)) : 0;
}

// Creates the damage first and then hangs the buff requests on the DamageInfo it yields. Entry 0
// of the hit parameters is the required DamageEffect, entry 1 the optional list of requests.
// stacksFromSkill decides whether the stack count comes from the skill or stays as the request has
// it.
void HitWithSkill(BulletState* bullet, ChaState* target, bool stacksFromSkill) {
    if (!Alive(bullet) || !target) return;
    const Params& p = bullet->model.onHitParams;
    const DamageEffect& effect = ParamAt<DamageEffect>(p, 0);
    const std::string& name = bullet->GetGameObject().Name();
    // With the caster gone the hit still lands, at level 1 with the default tags and nothing attached.
    ChaState* caster = FighterOf(bullet->caster);
    const SkillObjRef skill = BulletSkill(caster, name);
    const Config::SkillAsset* config = skill ? skill->cfg() : nullptr;
    float degree = EulerZ(bullet->GetGameObject());
    // The direction is turned round for a 主角 target: 30 degrees becomes -150.
    if (target->Is主角()) degree -= 180.0f;
    // The default tags also serve a skill that has a config with an empty tag list.
    const std::vector<DamageInfoTag>& tags = config && !config->tags.empty() ? config->tags : DefaultTags();
    DamageInfoRef info;
    SceneVariants::CreateDamage(bullet->caster, target->Self(), Damage(0, 0, SkillDamage(caster, name)), effect, degree, 1.0f,
                                tags, info);
    if (!caster || !HasParam(p, 1) || !info) return;
    const auto& requests = ParamAt<std::vector<AddBuffInfo>>(p, 1);
    for (std::size_t i = 0; i < requests.size(); ++i) {
        // A copy is filled in, since the list belongs to the bullet's model and must not keep the
        // caster and target of this hit.
        AddBuffInfo request = requests[i];
        request.caster = bullet->caster;
        request.target = target->Self();
        if (stacksFromSkill) {
            if (!skill) throw ParamError("no fighter of the caster's side learned the skill \"" + name + "\"");
            // Requests pair with the skill's extra values from 1 on: the first request takes extra
            // 1, the second extra 2. A result of 0 or less drops that request only, and the loop
            // goes on.
            request.addStack = static_cast<int>(BuffSupport::SkillConfig(skill->model.id).GetExtra(skill->level, int(i) + 1));
            if (request.addStack <= 0) continue;
        }
        info->AddBuffToCha(request);
    }
}

// captiveName refers to the string held in bullet->param, so it is used up at the top, before the
// bullet is removed and "_target" is erased.
void Release(BulletState* bullet, const std::string& captiveName) {
    ChaState* captive = SceneVariants::GetActor(captiveName);
    if (captive) {
        const auto* home = MapValue<Engine::Ref<Engine::Transform>>(bullet->param, "_parent");
        captive->GetTransform().SetParent(home ? home->Get() : nullptr, true);
        captive->GetTransform().SetEulerAngles(glm::vec3(0.0f));
    }
    SceneVariants::RemoveBullet(bullet, false);
    Engine::Ref<ChaState> held(captive);
    Engine::Ref<BulletState> spent(bullet);
    // The captive stays in 硬直 for another 0.3 before it moves to its origin. Both references are
    // tested again inside the callback, because either object may be gone by then.
    Timers::After(nullptr, 0.3f, true, [held, spent] {
        if (held) {
            held->MoveToOrigin();
            held->isIn硬直 = false;
        }
        if (spent) spent->param.erase("_target");
    });
}

void Grab(BulletState* bullet, ChaState* target) {
    target->isIn硬直 = true;
    bullet->fireDegree = 180.0f;
    bullet->SetRadius(2.11f);
    if (!bullet->param.count("_target")) bullet->param["_target"] = target->GetGameObject().Name();
    // The parent has to be read before SetParent below, after which it would be the bullet itself.
    // On a repeated hit it already is the bullet, and the count check keeps the first record.
    if (!bullet->param.count("_parent"))
        bullet->param["_parent"] = Engine::Ref<Engine::Transform>(target->GetTransform().Parent());
    target->GetTransform().SetParent(&bullet->GetTransform(), true);
    target->GetTransform().SetEulerAngles(glm::vec3(0.0f, 0.0f, -180.0f));
}

// Fills a copy of the row's launcher: the row stays as designed for its next use.
void LaunchFrom(BulletState* bullet, const AoeLauncherRef& row, bool log) {
    const AoeLauncherRef launcher = row->Clone();
    launcher->caster = bullet->caster;
    launcher->position = PositionOf(*bullet);
    // An area takes its degree from the y Euler angle, whereas hits and sight effects use EulerZ.
    launcher->degree = bullet->GetTransform().EulerAngles().y;
    if (log) Engine::Log::Info("to create aoe effect " + launcher->model.viewTemplate);
    SceneVariants::CreateAoE(launcher);
}

// A missing caster gives -1, so a fighter of any other side then counts as hostile.
int CasterSide(const ObjectRef& caster) {
    const ChaState* fighter = FighterOf(caster);
    return fighter ? fighter->side : -1;
}

} // namespace

void Bullet::CommonBulletHit(BulletState* bullet, ChaState* target) { HitWithSkill(bullet, target, false); }
// Deals the same hit as CommonBulletHit, but the stacks of each buff come from the skill's level.
void Bullet::AddBuffOnHit(BulletState* bullet, ChaState* target) { HitWithSkill(bullet, target, true); }

// Works as a chain that goes out and comes back. A hostile target is grabbed, which sets the fire
// degree to 180, and touching the caster releases the captive. Entry 2 names an optional effect
// shown on whoever is hit, entry 3 its bind point, "Hurt" by default.
void Bullet::ChainsHit(BulletState* bullet, ChaState* target) {
    if (!Alive(bullet) || !target) return;
    const Params& p = bullet->model.onHitParams;
    const std::string effect = TextAt(p, 2);
    if (!effect.empty() && target->bindPoints) {
        const std::string point = HasParam(p, 3) ? TextAt(p, 3) : std::string("Hurt");
        target->bindPoints->AddBindObject(point, "Prefabs/" + effect, "", false);
    }
    if (target->Self() == bullet->caster) {
        const std::string* captive = MapValue<std::string>(bullet->param, "_target");
        if (captive && !captive->empty()) Release(bullet, *captive);
        // Contact with the caster ends here even when nobody was caught.
        return;
    }
    if (target->side != CasterSide(bullet->caster)) Grab(bullet, target);
}

void Bullet::CreateAoEOnHit(BulletState* bullet, ChaState*) {
    if (!Alive(bullet) || ParamCount(bullet->model.onHitParams) == 0) return;
    LaunchFrom(bullet, ParamAt<AoeLauncherRef>(bullet->model.onHitParams, 0), false);
}

void Bullet::FireAudio(BulletState* bullet) {
    if (!Alive(bullet)) return;
    const std::string sound = TextAt(bullet->model.onCreateParam, 0);
    if (!sound.empty()) BattleAudio::PlayEffect(sound);
}

void Bullet::RecordBullet(BulletState* bullet) {
    if (!Alive(bullet) || !bullet->caster) return;
    ChaState* caster = FighterOf(bullet->caster);
    if (!caster) return;
    const Engine::Ref<BulletState> fired(bullet);
    // The search is limited to buffs given by this bullet's caster; one from somebody else does
    // not count.
    const std::vector<ObjectRef> by{bullet->caster};
    const std::vector<BuffObjRef> kept = caster->GetBuffById("TeleportBulletPassive", &by);
    if (!kept.empty()) {
        // Only the remembered bullet is replaced; this path leaves the duration of the kept buff
        // alone.
        kept.front()->buffParam["firedBullet"] = fired;
        return;
    }
    auto values = std::make_shared<ParamMap>(ParamMap{{"firedBullet", fired}});
    caster->AddBuff(AddBuffInfo(BuffSupport::BuffRow("TeleportBulletPassive"), bullet->caster, bullet->caster, 1, 10.0f, true,
                                true, values));
}

void Bullet::CommonBulletRemoved(BulletState* bullet) {
    if (!Alive(bullet)) return;
    const std::string effect = TextAt(bullet->model.onRemovedParams, 0);
    if (effect.empty()) return;
    SceneVariants::CreateSightEffect(effect, PositionOf(*bullet), EulerZ(bullet->GetGameObject()), "", false);
}

void Bullet::CreateAoEOnRemoved(BulletState* bullet) {
    if (!Alive(bullet)) return;
    const Params& p = bullet->model.onRemovedParams;
    if (ParamCount(p) == 0) return;
    // A bullet counts as cut short while it has duration left or has hit an obstacle. With two
    // entries it then launches entry 1, otherwise entry 0; with a single entry both cases use
    // entry 0.
    const bool cutShort = bullet->duration > 0.0f || bullet->HitObstacle();
    const std::size_t entry = ParamCount(p) >= 2 && cutShort ? 1 : 0;
    LaunchFrom(bullet, ParamAt<AoeLauncherRef>(p, entry), true);
}

glm::vec3 Bullet::FollowingTarget(float, BulletState* bullet, const ObjectRef& target) {
    if (!target || !Alive(bullet)) return glm::vec3(0.0f, 1.0f, 0.0f);
    const glm::vec3 to = target->GetTransform().Position();
    const glm::vec3 from = PositionOf(*bullet);
    // atan2 with x first measures the bearing from +y towards +x. For an unrotated bullet, a
    // target 5 to the right gives 90 and the vector (1, 0, 0), one straight above gives (0, 1, 0).
    const float angle = glm::degrees(std::atan2(to.x - from.x, to.y - from.y)) - EulerZ(bullet->GetGameObject());
    return glm::vec3(std::sin(glm::radians(angle)), std::cos(glm::radians(angle)), 0.0f);
}

glm::vec3 Bullet::SlowlyFaster(float t, BulletState* bullet, const ObjectRef&) {
    if (!Alive(bullet)) return glm::vec3(1.0f, 0.0f, 0.0f);
    const float* point = MapValue<float>(bullet->param, "turningPoint");
    const float turningPoint = point ? *point : 0.2f;
    // Before the curve starts there is no push, rather than a division by zero.
    if (turningPoint + t <= 0.0f) return glm::vec3(0.0f);
    // The push rises towards 2 without reaching it. With the default turning point 0.2 it is 0 at
    // t = 0, 1 at t = 0.2 and 1.5 at t = 0.6.
    return glm::vec3(0.0f, 2.0f * t / (turningPoint + t), 0.0f);
}

ObjectRef Bullet::GetNearestEnemy(BulletState* bullet, const std::vector<ObjectRef>& targets) {
    if (!Alive(bullet)) return {};
    const int side = CasterSide(bullet->caster);
    const glm::vec3 from = PositionOf(*bullet);
    ObjectRef nearest;
    float best = 0.0f;
    for (const ObjectRef& object : targets) {
        const ChaState* fighter = FighterOf(object);
        if (!fighter || fighter->side == side || fighter->dead) continue;
        const glm::vec3 at = object->GetTransform().Position();
        // Squared distances are enough for comparing, so no root is taken; z plays no part. On a
        // tie the earlier target in the list stays.
        const float distance = (at.x - from.x) * (at.x - from.x) + (at.y - from.y) * (at.y - from.y);
        if (!nearest || distance < best) {
            nearest = object;
            best = distance;
        }
    }
    return nearest;
}

ObjectRef Bullet::BulletCasterSelf(BulletState* bullet, const std::vector<ObjectRef>&) {
    return Alive(bullet) ? bullet->caster : ObjectRef();
}

ObjectRef Bullet::GetEnemy(BulletState* bullet, const std::vector<ObjectRef>&) {
    if (!bullet) return {};
    // The candidate list is ignored: the scene picks the enemy from the caster's name.
    ChaState* enemy = SceneVariants::GetEnemy(NameOf(bullet->caster));
    return enemy ? enemy->Self() : ObjectRef();
}

ObjectRef Bullet::GetRandomEnemy(BulletState* bullet, const std::vector<ObjectRef>&) {
    if (!bullet) return {};
    ChaState* enemy = SceneVariants::GetRandomEnemy(NameOf(bullet->caster));
    return enemy ? enemy->Self() : ObjectRef();
}

} // namespace DesignerScripts
