/*
 * Plays animations, effects and sounds for a timeline's caster, changes resources and moves the
 * fighter. Optional arguments fall back to defaults, and a missing fighter usually ends a handler
 * quietly. The run's value map is the shared state: directions are read from it, and the random
 * pickers store their choice there for later events of the same run. A picker must therefore come
 * before the move that uses its pick.
 */
#include "Script/DesignerScripts/Timeline/CasterEvents.h"
#include <cmath>
#include <sstream>
#include <glm/trigonometric.hpp>
#include "Script/Battle/Core/BattleTrace.h"
#include "Script/Battle/ChaState.h"
#include "Script/Battle/Core/BattleAudio.h"
#include "Script/Battle/SceneVariants.h"
#include "Script/Battle/Timeline/TimelineObj.h"
#include "Script/Core/Utility.h"
#include "Script/Core/Utils.h"
#include "Script/DesignerScripts/Timeline/EventContext.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"

namespace DesignerScripts {

using namespace Battle;
using namespace EventContext;

namespace {
using FighterRef = Engine::Ref<ChaState>;

// An optional text entry: the fallback when the array is short or the entry is empty.
std::string TextOr(const Params& args, std::size_t index, const std::string& fallback) {
    if (!HasParam(args, index) || (*args)[index].IsNull()) return fallback;
    return ParamAt<std::string>(args, index);
}

// A run without a stored angle counts as facing 0 degrees.
float StoredDegree(const TimelineObjRef& timeline, const char* key) {
    const float* value = MapValue<float>(timeline->values, key);
    return value ? *value : 0.0f;
}

// Gives an effect without a key argument one of its own, so that separate plays are unlikely to
// share a key. The key is not handed back to the event.
std::string RandomKey() {
    std::ostringstream text;
    text << Engine::Random::Global().Value();
    return text.str();
}

void PlayEffectOn(ChaState* fighter, const Params& args) {
    if (!fighter) return;
    const std::string effect = TextOr(args, 1, "");
    // An effect event without an effect, or with one the content lacks, shows nothing rather than failing.
    if (effect.empty()) return;
    if (!EffectExists(effect)) {
        Engine::Log::Warning("no effect template \"Prefabs/" + effect + "\"; nothing shown");
        return;
    }
    // An absent argument gets a random key, while one that is present but null gives an empty key.
    // StopSightEffectOnCaster ignores empty keys, so an effect meant to be stopped later needs an
    // explicit one.
    const std::string key = HasParam(args, 2) ? TextOr(args, 2, "") : RandomKey();
    fighter->PlaySightEffect(TextOr(args, 0, "Body"), effect, key, ParamOr<bool>(args, 3, false));
}

void StorePick(const TimelineObjRef& timeline, const char* key, ChaState* pick) {
    // No row picks twice; a run keeps its first pick.
    if (timeline->values.count(key)) return;
    // A null pick is stored too and counts as the first pick, so a later picker with the same key
    // does not replace it.
    timeline->values[key] = FighterRef(pick);
}
} // namespace

void CasterEvents::CasterPlayAnim(const Run& timeline, const Args& args) {
    ChaState* fighter = Fighter(timeline);
    if (!fighter || !HasParam(args, 0) || (*args)[0].IsNull()) return;
    std::string name = ParamAt<std::string>(args, 0);
    if (name.empty()) return;
    if (ParamOr<bool>(args, 1, false)) {
        // By default the angles are those stored in the run, so a fighter that turns meanwhile
        // keeps the direction it had; args[2] switches to the live angles. The two angles together
        // choose the suffix of the directional animation.
        const bool current = ParamOr<bool>(args, 2, false);
        const float face = current ? fighter->faceDegree() : StoredDegree(timeline, "faceDegree");
        const float move = current ? fighter->moveDegree() : StoredDegree(timeline, "moveDegree");
        name += GameUtility::Utils::GetTailStringByDegree(face, move);
    }
    fighter->Play(name);
}

void CasterEvents::CasterForceMove(const Run& timeline, const Args& args) {
    ChaState* fighter = Fighter(timeline);
    if (!fighter) return;
    const float distance = ParamOr<float>(args, 0, 0.0f);
    // The duration shrinks as the timeline speeds up: 1 second at a time scale of 2 becomes 0.5,
    // which keeps the move in step with the other events.
    const float duration = ParamOr<float>(args, 1, 0.0f) / timeline->timeScale();
    const float offset = ParamOr<float>(args, 2, 0.0f);
    const bool byMove = ParamOr<bool>(args, 3, true);
    const bool current = ParamOr<bool>(args, 4, false);
    float base;
    if (byMove)
        base = current ? fighter->moveDegree() : StoredDegree(timeline, "moveDegree");
    else
        base = current ? fighter->faceDegree() : StoredDegree(timeline, "faceDegree");
    // Angles count from the positive y axis towards positive x, hence sine for x and cosine for y.
    // A distance of 2 with offset 90 and base 0 moves the fighter by (2, 0, 0).
    const float theta = glm::radians(offset + base);
    fighter->AddForceMove(MovePreorder(glm::vec3(distance * std::sin(theta), distance * std::cos(theta), 0.0f), duration));
}

void CasterEvents::PlaySightEffectOnCaster(const Run& timeline, const Args& args) { PlayEffectOn(Fighter(timeline), args); }

void CasterEvents::PlaySightEffectOnBody(const Run& timeline, const Args& args) {
    if (!Caster(timeline)) return;
    PlayEffectOn(SceneVariants::GetBody(CasterName(timeline)), args);
}

void CasterEvents::StopSightEffectOnCaster(const Run& timeline, const Args& args) {
    ChaState* fighter = Fighter(timeline);
    if (!fighter) return;
    const std::string key = TextOr(args, 1, "");
    if (!key.empty()) fighter->StopSightEffect(TextOr(args, 0, "Body"), key);
}

void CasterEvents::CreateSightEffect(const Run& timeline, const Args& args) {
    Engine::GameObject* caster = Caster(timeline);
    if (!caster || ParamCount(args) == 0) return;
    const std::string effect = TextOr(args, 0, "");
    if (effect.empty()) return;
    glm::vec3 position = ParamOr<glm::vec3>(args, 1, Position(*caster));
    float degree = ParamOr<float>(args, 2, 0.0f);
    const std::string key = TextOr(args, 3, "");
    const std::string bindKey = TextOr(args, 4, "");
    if (!bindKey.empty()) {
        // A bind point that is found overrides both the position and the angle from the arguments;
        // one that is missing leaves them as they were. The angle taken is the local one of the
        // point.
        if (const auto point = BindPoint(*caster, bindKey)) {
            position = point->position;
            degree = point->localDegree;
        }
    }
    SceneVariants::CreateSightEffect(effect, position, degree, key, ParamOr<bool>(args, 5, false));
}

void CasterEvents::PlayAudio(const Run&, const Args& args) {
    if (ParamCount(args) == 0) return;
    BattleAudio::PlayEffect(ParamAt<std::string>(args, 0));
}

void CasterEvents::CasterAddAmmo(const Run& timeline, const Args& args) {
    ChaState* fighter = Fighter(timeline);
    if (!fighter || ParamCount(args) == 0) return;
    // Ammo goes into the second resource slot, the one BodyModResource fills with power.
    fighter->ModResource(ChaResource(0, ParamAt<std::int32_t>(args, 0), 0));
}

void CasterEvents::BodyModResource(const Run& timeline, const Args& args) {
    if (!Caster(timeline) || ParamCount(args) == 0) return;
    ChaState* body = SceneVariants::GetBody(CasterName(timeline));
    if (!body) return;
    const ChaResource& change = *ParamAt<ChaResourceRef>(args, 0);
    std::int32_t hp = change.hp;
    // Only a loss is cut, so that the body keeps 1 health; a heal passes as it stands.
    const std::int32_t current = body->resource->hp;
    // With 10 health, a change of -15 becomes -9 and leaves 1. The min matters at 0 health: 1 - 0
    // would turn the loss into a heal of 1, so it is held at 0.
    if (hp < 0 && -hp >= current) hp = std::min(0, 1 - current);
    const ChaResource applied(hp, change.power, change.stamina);
    // Traces the change after the cut, so the record shows what is really applied.
    BattleTrace::Resource(*body, "timeline", timeline->model.id, applied);
    body->ModResource(applied);
}

void CasterEvents::RandomEnemy(const Run& timeline, const Args&) {
    if (!Caster(timeline)) return;
    StorePick(timeline, "RandomEnemy", SceneVariants::GetRandomEnemy(CasterName(timeline)));
}

void CasterEvents::RandomAlly(const Run& timeline, const Args&) {
    if (!Caster(timeline)) return;
    StorePick(timeline, "RandomAlly", SceneVariants::GetRandomAlly(CasterName(timeline)));
}

void CasterEvents::RandomAll(const Run& timeline, const Args&) {
    // Draws without regard to the caster, so unlike the other two pickers it does not ask for one.
    StorePick(timeline, "RandomAll", SceneVariants::GetRandomAll());
}

ChaState* CasterEvents::StoredPick(const Run& timeline, const char* key) {
    const FighterRef* pick = MapValue<FighterRef>(timeline->values, key);
    return pick ? pick->Get() : nullptr;
}

void CasterEvents::MoveToTarget(const Run& timeline, ChaState* target, const Args& args) {
    Engine::GameObject* caster = Caster(timeline);
    ChaState* fighter = Fighter(timeline);
    if (!caster || !target || !fighter) return;
    const bool monster = fighter->Is怪物();
    const glm::vec3 side = monster ? glm::vec3(0.0f, 1.0f, 0.0f) : glm::vec3(0.0f, -1.0f, 0.0f);
    const glm::vec3 c = Position(*target);
    const glm::vec3 p = Position(*caster);
    // The angle runs from the y axis, as in CasterForceMove. The stop point starts 2 units below
    // the target, or above it for a monster, and is turned around the target onto the caster's
    // side; the monster's extra 180 degrees make up for starting opposite. From (0, 0) to a target
    // at (0, 5) the turn is 0 and the fighter stops at (0, 3).
    const float theta = glm::degrees(std::atan2(c.x - p.x, c.y - p.y));
    const float turn = monster ? -(theta + 180.0f) : -theta;
    glm::vec3 destination = GameUtility::Utility::RotatePoint(c + 2.0f * side, c, turn);
    destination.z = 0.0f;
    fighter->MoveTo(destination, ParamOr<float>(args, 0, 0.5f), Engine::Ease::OutExpo);
    // The same turn is ordered for the fighter's rotation, so that it ends up facing along its
    // path.
    fighter->rotateToOrder = turn;
}

void CasterEvents::CasterForceMoveToTarget(const Run& timeline, const Args& args) {
    if (!Caster(timeline)) return;
    MoveToTarget(timeline, SceneVariants::GetEnemy(CasterName(timeline)), args);
}

void CasterEvents::CasterForceMoveToBody(const Run& timeline, const Args& args) {
    if (!Caster(timeline)) return;
    MoveToTarget(timeline, SceneVariants::GetEnemyBody(CasterName(timeline)), args);
}

void CasterEvents::CasterForceMoveToRandom(const Run& timeline, const Args& args) {
    if (!Caster(timeline)) return;
    // Relies on a RandomEnemy event earlier in this run; with no stored pick, or one that is gone,
    // the target is null and MoveToTarget does nothing.
    MoveToTarget(timeline, StoredPick(timeline, "RandomEnemy"), args);
}

} // namespace DesignerScripts
