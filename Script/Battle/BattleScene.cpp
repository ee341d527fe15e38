/*
 * Owns a battle's managers and board objects and steps them at a fixed rate inside frames of
 * varying length. Frame starts the fighters, banks the scaled time, spends it in calls to
 * FixedStep, advances the clock and last frees what was destroyed. Fighters are owned by _objects
 * like other board objects; _fighters only refers to them.
 */
#include "Battle/BattleScene.h"
#include <algorithm>
#include "Battle/ChaState.h"
#include "Battle/Managers/ActorManager.h"
#include "Battle/Managers/AoeManager.h"
#include "Battle/Managers/BulletManager.h"
#include "Battle/Managers/DamageManager.h"
#include "Battle/Managers/GameManager.h"
#include "Battle/Managers/MobSpawnManager.h"
#include "Battle/Managers/TimelineManager.h"
#include "Battle/SceneVariants.h"
#include "Battle/Unit/HurtFlash.h"
#include "Engine/Core/Log.h"
#include "UI/PopTextManager.h"

namespace Battle {

namespace {
BattleScene* g_current = nullptr;
}

BattleScene::BattleScene() {
    // Set before the managers are built, so code running in their constructors already finds this
    // scene through Current().
    g_current = this;
    gameManager = std::make_unique<GameManager>();
    actorManager = std::make_unique<ActorManager>();
    timelineManager = std::make_unique<TimelineManager>();
    damageManager = std::make_unique<DamageManager>();
    bulletManager = std::make_unique<BulletManager>();
    aoeManager = std::make_unique<AoeManager>();
    mobSpawnManager = std::make_unique<MobSpawnManager>();
    popTextManager = std::make_unique<PopTextManager>();
    SceneVariants::Init();
}

BattleScene::~BattleScene() {
    // Fighters first: their components may still talk to the managers while they go.
    _fighters.clear();
    // Cleared in the destructor body because members are destroyed after it, which keeps the
    // managers alive while the objects go.
    _objects.clear();
    // A newer scene may have taken the slot; its pointer has to stay.
    if (g_current == this) g_current = nullptr;
}

BattleScene* BattleScene::Current() { return g_current; }

ChaState* BattleScene::SpawnFighter(const std::string& name) {
    ChaState* cha = Spawn<ChaState>(name);
    cha->unitMove = std::make_unique<UnitMove>(*cha);
    cha->unitAnim = std::make_unique<UnitAnim>();
    cha->unitRotate = std::make_unique<UnitRotate>(*cha);
    cha->animator = std::make_unique<Animator>();
    cha->unitAnim->SetAnimator(cha->animator.get());
    cha->bindPoints = std::make_unique<UnitBindManager>();
    for (const char* key : {"Body", "Hurt", "HurtBlock", "Bullet", "SkillName"}) cha->bindPoints->points.emplace_back(key);
    cha->hud = std::make_unique<Hud>();
    cha->hurtFlash = std::make_unique<HurtFlash>();
    cha->hurtFlash->owner = ObjectRef(cha);
    cha->viewContainer = Spawn<SceneObject>("ViewContainer");
    _fighters.emplace_back(cha);
    return cha;
}

void BattleScene::Awake() {
    if (_awake) return;
    _awake = true;
    Engine::Guarded("ActorManager.Awake", [this] { actorManager->Awake(); });
}

void BattleScene::Frame(float deltaTime) {
    ++_frame;
    for (ChaState* cha : Fighters()) Engine::Guarded("ChaState.Start", [cha] { cha->EnsureStarted(); });
    const float scaled = deltaTime * timeScale;
    _accumulator += scaled;
    int steps = 0;
    // At 1/60 s per frame and normal speed, the first frame banks about 0.0167 and runs no step;
    // the second reaches 0.0333, runs one and keeps 0.0133. The timeScale test stops a pause from
    // spending time still banked.
    while (timeScale > 0.0f && _accumulator >= FixedDeltaTime && steps < MaxFixedStepsPerFrame) {
        _accumulator -= FixedDeltaTime;
        FixedStep();
        ++steps;
    }
    // After a 0.5 s frame, eight steps use 0.16 and the remaining 0.34 is cut to 0.02, so slow
    // frames don't build a growing backlog.
    if (steps == MaxFixedStepsPerFrame) _accumulator = std::min(_accumulator, FixedDeltaTime);
    clock.Advance(scaled, deltaTime);
    CollectDestroyed();
}

void BattleScene::RunFrames(int frames, float deltaTime) {
    for (int i = 0; i < frames; ++i) Frame(deltaTime);
}

void BattleScene::FixedStep() {
    ++_fixedSteps;
    const float dt = FixedDeltaTime;
    // The managers run in this order before the fighters, so what they change is visible to the
    // fighters within the same step.
    Engine::Guarded("ActorManager.FixedUpdate", [&] { actorManager->FixedUpdate(); });
    Engine::Guarded("AoeManager.FixedUpdate", [&] { aoeManager->FixedUpdate(); });
    Engine::Guarded("BulletManager.FixedUpdate", [&] { bulletManager->FixedUpdate(); });
    Engine::Guarded("DamageManager.FixedUpdate", [&] { damageManager->FixedUpdate(); });
    Engine::Guarded("TimelineManager.FixedUpdate", [&] { timelineManager->FixedUpdate(); });
    Engine::Guarded("GameManager.FixedUpdate", [&] { gameManager->FixedUpdate(); });
    // Fighters() returns a fresh list, so a spawn during the loop can't invalidate it; the new
    // fighter waits for the next step.
    for (ChaState* cha : Fighters()) {
        Engine::Guarded("ChaState.FixedUpdate", [&] { cha->FixedUpdate(dt); });
        Engine::Guarded("Unit components", [&] { cha->StepComponents(dt); });
    }
}

std::vector<ChaState*> BattleScene::Fighters() const {
    std::vector<ChaState*> alive;
    for (const auto& ref : _fighters)
        if (ChaState* cha = ref.Get()) alive.push_back(cha);
    return alive;
}

void BattleScene::CollectDestroyed() {
    std::erase_if(_fighters, [](const Engine::Ref<ChaState>& ref) { return !ref; });
    std::erase_if(_objects, [](const std::unique_ptr<SceneObject>& object) { return !object->IsAlive(); });
}

} // namespace Battle
