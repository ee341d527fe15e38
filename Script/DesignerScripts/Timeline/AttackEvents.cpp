/*
 * Carries out the attack events of a skill timeline. The direct attacks choose their targets
 * through scene lookups or stored picks and pass them to AttackTarget, which creates the damage
 * and attaches the buffs. The firing events place bullets at a bind point of the caster, and
 * CreateAoE sets an area in front of it. AttackBuff deals no damage itself but starts a follow-up
 * skill. Events without a caster do nothing.
 */
#include "Script/DesignerScripts/Timeline/AttackEvents.h"
#include <algorithm>
#include <cmath>
#include <glm/trigonometric.hpp>
#include "Script/Battle/Aoe/AoeLauncher.h"
#include "Script/Battle/Buff/AddBuffInfo.h"
#include "Script/Battle/Bullet/BulletLauncher.h"
#include "Script/Battle/ChaState.h"
#include "Script/Battle/Records/DamageInfo.h"
#include "Script/Battle/SceneVariants.h"
#include "Script/Battle/Skill/SkillObj.h"
#include "Script/Battle/Timeline/TimelineObj.h"
#include "Script/Data/SkillAsset.h"
#include "Script/DesignerScripts/Timeline/CasterEvents.h"
#include "Script/DesignerScripts/Timeline/EventContext.h"
#include "Script/DesingerTables/Bullet.h"
#include "Script/UI/Battle/QTEPanel.h"

namespace DesignerScripts {

using namespace Battle;
using namespace EventContext;

namespace {
void AttackEach(const TimelineObjRef& timeline, const std::vector<ChaState*>& targets, const Params& args) {
    // Targets with a bodyRadius of 0 or less are passed over, as are null entries.
    for (ChaState* target : targets)
        if (target && target->property().bodyRadius > 0.0f) AttackEvents::AttackTarget(timeline, target, args);
}

// The fire degree that aims from the caster at a target: 0 straight up (+y), 90 to the right (+x).
float AimDegree(const Engine::GameObject& caster, const ChaState& target) {
    const glm::vec3 d = Position(target) - Position(caster);
    // The caster's own rotation is added to the bearing: a target straight up gives 0 for an
    // unrotated caster and 180 for one turned by 180.
    return glm::degrees(std::atan2(d.x, d.y)) + Degree(caster);
}
// An angle in degrees within [0, 360).
float WrappedDegree(float degree) {
    // fmod keeps the sign, hence the second step: 450 becomes 90, while -90 stays -90 and is then
    // lifted to 270.
    degree = std::fmod(degree, 360.0f);
    return degree < 0.0f ? degree + 360.0f : degree;
}
} // namespace

// Accepts a null target, so the events can pass on a lookup that found nobody. Entry 0 of the
// arguments is the required DamageEffect, entry 1 an optional list of buff requests.
void AttackEvents::AttackTarget(const Run& timeline, ChaState* target, const Args& args) {
    Engine::GameObject* caster = Caster(timeline);
    if (!caster || !target || target->dead) return;
    const SkillObjRef skill = RequiredSkill(timeline);
    std::vector<DamageInfoTag> tags;
    if (const Config::SkillAsset* config = skill->cfg()) tags = config->tags;
    DamageInfoRef hit;
    SceneVariants::CreateDamage(timeline->caster, target->Self(), Damage(skill->GetDamage(0), 0, 0),
                                ParamAt<DamageEffect>(args, 0), LocalDegree(*caster), 1.0f, tags, hit);
    if (!HasParam(args, 1) || !hit) return;
    // Taking each request by value keeps this run's caster, target and skill out of the list in
    // the arguments.
    for (AddBuffInfo request : ParamAt<std::vector<AddBuffInfo>>(args, 1)) {
        request.caster = timeline->caster;
        request.target = target->Self();
        request.param = skill;
        hit->AddBuffToCha(request);
    }
}

void AttackEvents::AttackOne(const Run& timeline, const Args& args) {
    if (Caster(timeline)) AttackTarget(timeline, SceneVariants::GetEnemy(CasterName(timeline)), args);
}

void AttackEvents::AttackEnemyBody(const Run& timeline, const Args& args) {
    if (Caster(timeline)) AttackTarget(timeline, SceneVariants::GetEnemyBody(CasterName(timeline)), args);
}

void AttackEvents::AttackSelfBody(const Run& timeline, const Args& args) {
    if (Caster(timeline)) AttackTarget(timeline, SceneVariants::GetBody(CasterName(timeline)), args);
}

void AttackEvents::AttackSkill(const Run& timeline, const Args& args) {
    ChaState* fighter = Fighter(timeline);
    if (!fighter) return;
    const std::string name = CasterName(timeline);
    ChaState* card = nullptr;
    // The caster's tag selects the target: 左手 strikes the enemy body, 右手 the first of the enemy
    // hands. With neither tag, or with no hands left, card stays null and AttackTarget does
    // nothing.
    if (fighter->HasTag("左手")) {
        card = SceneVariants::GetEnemyBody(name);
    } else if (fighter->HasTag("右手")) {
        const auto limbs = SceneVariants::GetEnemyHands(name);
        if (!limbs.empty()) card = limbs.front();
    }
    AttackTarget(timeline, card, args);
}

void AttackEvents::AttackRandomOne(const Run& timeline, const Args& args) {
    // The target is the pick kept under "RandomEnemy", not a fresh draw, so the event that stores
    // it has to run earlier in the timeline.
    if (Caster(timeline)) AttackTarget(timeline, CasterEvents::StoredPick(timeline, "RandomEnemy"), args);
}

void AttackEvents::AttackRandomAll(const Run& timeline, const Args& args) {
    if (!Caster(timeline)) return;
    AttackTarget(timeline, CasterEvents::StoredPick(timeline, "RandomEnemy"), args);
    AttackTarget(timeline, CasterEvents::StoredPick(timeline, "RandomAlly"), args);
}

void AttackEvents::AttackGroup(const Run& timeline, const Args& args) {
    if (Caster(timeline)) AttackEach(timeline, SceneVariants::GetEnemys(CasterName(timeline)), args);
}

void AttackEvents::AttackGroupCount(const Run& timeline, const Args& args) {
    if (Caster(timeline)) AttackEach(timeline, SceneVariants::GetEnemys(CasterName(timeline), 2), args);
}

void AttackEvents::AttackAll(const Run& timeline, const Args& args) {
    if (!Caster(timeline)) return;
    const std::string name = CasterName(timeline);
    AttackEach(timeline, SceneVariants::GetEnemys(name), args);
    AttackEach(timeline, SceneVariants::GetAllys(name), args);
}

// An enemy carrying the buff 附加技能 names the follow-up in its "Skill" parameter. No such enemy or
// buff ends the event quietly, but a buff without that parameter throws.
void AttackEvents::AttackBuff(const Run& timeline, const Args&) {
    ChaState* fighter = Fighter(timeline);
    if (!fighter) return;
    ChaState* enemy = SceneVariants::GenEnemyByBuff(CasterName(timeline), "附加技能");
    if (!enemy) return;
    const auto buffs = enemy->GetBuffById("附加技能");
    if (buffs.empty()) return;
    const std::string* followUp = MapValue<std::string>(buffs.front()->buffParam, "Skill");
    if (!followUp) throw ParamError("附加技能 carries no \"Skill\"");
    const std::string& skilling = timeline->model.id;
    // The follow-up is given the level of the skill now running, not a level of its own. A 主角 gets
    // it through the QTE panel, other fighters have it appended at once.
    const int level = SkillLevel(fighter, skilling);
    if (fighter->Is主角())
        QTEPanel::Show(fighter, skilling, *followUp, level);
    else
        fighter->AppendSkill(skilling, *followUp, level);
}

void AttackEvents::FireBullet(const Run& timeline, const Args& args) {
    Engine::GameObject* caster = Caster(timeline);
    if (!caster || ParamCount(args) == 0) return;
    // The launcher is a copy, because the += below would otherwise add up in the arguments from
    // one shot to the next.
    BulletLauncher launcher = ParamAt<BulletLauncher>(args, 0);
    const auto point = BindPoint(*caster, ParamOr<std::string>(args, 1, "Bullet"));
    if (!point) return;
    launcher.caster = timeline->caster;
    // The designed degree is an offset from the bind point: 15 on a point facing 90 fires at 105.
    launcher.fireDegree += point->degree;
    launcher.firePosition = point->position;
    SceneVariants::CreateBullet(launcher);
}

void AttackEvents::FireBullets(const Run& timeline, const Args& args) {
    Engine::GameObject* caster = Caster(timeline);
    if (!caster || ParamCount(args) == 0) return;
    const auto point = BindPoint(*caster, "Bullet");
    if (!point) return;
    BulletLauncher launcher = ParamAt<BulletLauncher>(args, 0);
    const auto targets = SceneVariants::GetEnemys(caster->Name(), ParamAt<std::int32_t>(args, 1));
    for (ChaState* target : targets) {
        launcher.caster = timeline->caster;
        // The aim replaces the designed degree instead of adding to it, so one launcher can be
        // reused for all targets. The angle is measured from the caster's position although the
        // bullet starts at the bind point.
        launcher.fireDegree = AimDegree(*caster, *target);
        launcher.firePosition = point->position;
        SceneVariants::CreateBullet(launcher);
    }
}

void AttackEvents::FireAll(const Run& timeline, const Args& args) {
    Engine::GameObject* caster = Caster(timeline);
    if (!caster || ParamCount(args) == 0) return;
    const auto point = BindPoint(*caster, "Bullet");
    if (!point) return;
    const std::string& row = ParamAt<std::string>(args, 0);
    for (ChaState* enemy : SceneVariants::GetEnemys(caster->Name())) {
        // Only the bullet model comes from the table row; speed, duration and the other launch
        // values are fixed here.
        BulletLauncher launcher(DesingerTables::Bullet::data[row], timeline->caster, point->position,
                                AimDegree(*caster, *enemy), 20.0f, 3.0f, 0.0f, nullptr, nullptr, true, nullptr);
        SceneVariants::CreateBullet(launcher);
    }
}

void AttackEvents::CreateAoE(const Run& timeline, const Args& args) {
    Engine::GameObject* caster = Caster(timeline);
    if (!caster || ParamCount(args) == 0 || !HasBindPoints(*caster)) return;
    ChaState* fighter = Fighter(timeline);
    AoeLauncherRef area = ParamAt<AoeLauncherRef>(args, 0)->Clone();
    area->caster = timeline->caster;
    area->degree += WrappedDegree(caster->GetTransform().EulerAngles().y);
    // Only the length of the designed x and z offset counts, its direction is dropped: (3, 4)
    // means 5 ahead along the area's degree.
    float distance = std::sqrt(area->position.x * area->position.x + area->position.z * area->position.z);
    // Unless entry 1 is false, both radii are added so that the area begins at the caster's edge.
    // A distance of 5 with a body radius of 1 and an area radius of 2 gives 8; at degree 90 that
    // is 8 along x and 0 along z.
    if (ParamOr<bool>(args, 1, true)) distance += (fighter ? fighter->property().bodyRadius : 0.0f) + area->radius;
    const float angle = glm::radians(area->degree);
    const glm::vec3 offset(std::sin(angle) * distance, 0.0f, std::cos(angle) * distance);
    const glm::vec3 from = Position(*caster);
    area->position.x = from.x + offset.x;
    area->position.z = from.z + offset.z;
    // The tween receives the offset from the caster, not the final position.
    area->tweenParam = MakeParams({offset});
    SceneVariants::CreateAoE(area);
}

} // namespace DesignerScripts
