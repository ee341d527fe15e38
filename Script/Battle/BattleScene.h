#pragma once
#include <memory>
#include <utility>
#include <vector>
#include "Battle/Core/BattleClock.h"
#include "Battle/Core/SceneObject.h"

class PopTextManager;

namespace Battle {

class ActorManager;
class AoeManager;
class BulletManager;
class ChaState;
class DamageManager;
class GameManager;
class MobSpawnManager;
class TimelineManager;

// The battle scene: its managers and board objects, stepped at the fixed step, with the clock for
// what runs outside it. Headless runs drive it frame by frame on a virtual clock.
class BattleScene {
public:
    static constexpr float FixedDeltaTime = 0.02f;
    static constexpr int MaxFixedStepsPerFrame = 8;

    BattleScene();
    ~BattleScene();
    BattleScene(const BattleScene&) = delete;
    BattleScene& operator=(const BattleScene&) = delete;

    static BattleScene* Current();

    BattleClock clock;
    float timeScale = 1.0f;

    std::unique_ptr<GameManager> gameManager;
    std::unique_ptr<ActorManager> actorManager;
    std::unique_ptr<TimelineManager> timelineManager;
    std::unique_ptr<DamageManager> damageManager;
    std::unique_ptr<BulletManager> bulletManager;
    std::unique_ptr<AoeManager> aoeManager;
    std::unique_ptr<MobSpawnManager> mobSpawnManager;
    std::unique_ptr<PopTextManager> popTextManager;

    // Board objects are owned here and freed at the end of the frame in which they are destroyed.
    template <typename T, typename... Args>
    T* Spawn(Args&&... args) {
        auto object = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = object.get();
        _objects.push_back(std::move(object));
        return raw;
    }
    // A fighter carrier: the fighter with its motion, animation, rotation, bind points and display.
    ChaState* SpawnFighter(const std::string& name);

    // Creates the managers; the level's fighters start loading.
    void Awake();
    // One rendered frame of the given real length.
    void Frame(float deltaTime = 1.0f / 60.0f);
    void RunFrames(int frames, float deltaTime = 1.0f / 60.0f);
    void FixedStep();

    int FrameCount() const { return _frame; }
    int FixedStepCount() const { return _fixedSteps; }
    std::vector<ChaState*> Fighters() const;

private:
    void CollectDestroyed();

    std::vector<std::unique_ptr<SceneObject>> _objects;
    std::vector<Engine::Ref<ChaState>> _fighters;
    float _accumulator = 0.0f;
    int _frame = 0;
    int _fixedSteps = 0;
    bool _awake = false;
};

} // namespace Battle
