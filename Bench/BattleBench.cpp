// Fixed steps per second of a small battle: 6 fighters, 20 buffs each, a busy damage queue.
#include <benchmark/benchmark.h>
#include <map>
#include <memory>
#include <string>
#include <vector>
#include "Script/Battle/Buff/BuffModel.h"
#include "Script/Battle/ChaState.h"
#include "Script/Battle/Records/DamageInfo.h"
#include "Script/Battle/Core/DesignRows.h"
#include "Script/Battle/Managers/ActorManager.h"
#include "Script/Battle/Managers/DamageManager.h"
#include "Script/Battle/Managers/GameManager.h"
#include "Script/Battle/Managers/TimelineManager.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Instantiate.h"
#include "Engine/Core/Scheduler.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/World.h"
#include "Engine/Platform/Audience.h"
#include "Engine/Resources/Resources.h"
#include "Engine/Tween/TweenManager.h"
#include "Script/Battle/SceneVariants.h"
#include "Script/UI/Battle/PopTextManager.h"
#include "Script/Data/MonsterAsset.h"

using namespace Battle;

namespace {

// Builds a row with no callbacks and no texts besides its id, so callers add just the behaviour
// they want to measure.
BuffModel Row(const std::string& id, int maxStack, float tickTime) {
    BuffModel model("", "", {}, 0, maxStack, tickTime, "", nullptr, "", nullptr, "", nullptr, "", nullptr, "", nullptr, "",
                    nullptr, "", nullptr, "", nullptr, ChaControlState::origin);
    model.id = id;
    return model;
}

// The constructor fills process-wide engine state and the destructor clears it, so two of these
// must not be alive at once. The fighters are raw pointers to components of world objects, usable
// until World::Reset, while rows and configs own the data that the lookup and the fighters are
// given.
struct Battlefield {
    std::map<std::string, BuffModel> rows;
    std::vector<std::unique_ptr<Config::MonsterAsset>> configs;
    ActorManager* actors = nullptr;
    std::vector<ChaState*> fighters;

    // Unwatched, as the game's headless battles run, unless a viewer is asked for.
    explicit Battlefield(bool watched = false) {
        Engine::Audience::SetPresent(watched);
        rows["自动格挡"] = Row("自动格挡", 5, 0.0f);
        DesignRows::Source source;
        source.buff = [this](const std::string& id) {
            // Only ids put in rows are found; any other gives null. The result points into the
            // map, whose entries keep their address when more are added.
            auto it = rows.find(id);
            return it == rows.end() ? nullptr : &it->second;
        };
        DesignRows::Install(source);
        Engine::World::Reset();
        // The fighter carrier and the floating-number templates each hit spawns.
        Engine::Resources::SetRoot(std::string(CARDGAME_BENCH_FIXTURES) + "/Battle/Resources");
        // Each frame advances by exactly one fixed step length, which is what lets RunSteps count
        // a frame as a step.
        Engine::Application::SetHeadless(true, Engine::Time::kFixedDeltaTime);
        Engine::Application::SetTweenHook([](float delta) { Engine::TweenManager::Update(delta); });
        Engine::GameObject::Create("Canvas")->AddComponent<PopTextManager>();
        ObjectRef managers = Engine::GameObject::Create("GameManager");
        actors = managers->AddComponent<ActorManager>().Get();
        managers->AddComponent<TimelineManager>();
        managers->AddComponent<DamageManager>();
        managers->AddComponent<GameManager>();
        auto carrier = Engine::Resources::Load<Engine::GameObject>("Prefabs/Character/CharacterObj");
        const char* names[] = {"body", "left", "right", "boss", "claw", "fang"};
        const std::vector<std::vector<std::string>> tags = {{"主角", "身躯"}, {"主角", "肢体", "左手"}, {"主角", "肢体", "右手"},
                                                            {"怪物", "身躯"}, {"怪物", "肢体"},         {"怪物", "肢体"}};
        for (int i = 0; i < 6; ++i) {
            auto config = std::make_unique<Config::MonsterAsset>();
            config->SetName(names[i]);
            // Indexes 0 to 2 form one side and 3 to 5 the other; QueueDamage relies on this split
            // to pair opponents.
            config->side = i < 3 ? 0 : 1;
            config->tags = tags[static_cast<std::size_t>(i)];
            config->prop = ChaProperty(0, 1000000, 10);
            ObjectRef object = Engine::Instantiate(*carrier);
            object->SetName(names[i]);
            ChaState* cs = object->GetComponent<ChaState>().Get();
            cs->Init(actors->GenerateId(), config.get());
            cs->SetTags(&config->tags);
            cs->InitBaseProp(config->prop);
            actors->Register(cs);
            // Moving the unique_ptr leaves the MonsterAsset itself in place, so the addresses
            // passed to Init and SetTags above hold even when the vector grows.
            configs.push_back(std::move(config));
            fighters.push_back(cs);
        }
        actors->SetMainActor(fighters[0]);
        actors->SetMainEnemy(fighters[3]);
        for (ChaState* cs : fighters)
            for (int b = 0; b < 20; ++b) {
                // The buffs with b = 0, 4, 8, 12 and 16 get a tick time of 0.1, so 5 of each
                // fighter's 20 tick and 30 do on the whole field. The priorities run from 0 to 4,
                // with four buffs sharing each.
                BuffModel model = Row("buff" + std::to_string(b), 3, b % 4 == 0 ? 0.1f : 0.0f);
                model.priority = b % 5;
                // The callbacks change nothing: an empty tick and an added 0 exercise the calls
                // while the damage totals stay as queued.
                model.onTick = [](const BuffObjRef&) {};
                model.onBeHurt = [](const BuffObjRef&, DamageInfoRef& damage, ChaState*) { damage->damage.Add(0); };
                cs->AddBuff(AddBuffInfo(model, cs->Self(), cs->Self(), 1, 1.0f, true, true));
            }
    }
    // The world is reset in this body, before the members go, so fighters never outlive their
    // configs. Installing an empty source drops the lambda that captured this. The audience is set
    // to present whatever it was before.
    ~Battlefield() {
        Engine::Audience::SetPresent(true);
        Engine::Scheduler::Reset();
        Engine::TweenManager::Reset();
        Engine::World::Reset();
        DesignRows::Install({});
    }

    // Hits and heals in pairs, so nobody dies however long the run.
    void QueueDamage(std::size_t records) {
        // Each pass queues two records, so 24 gives 12 passes and an odd count loses its last
        // record. The pairs repeat every 6 passes: 0 hits 3, 4 hits 1, 2 hits 5, 3 hits 0, 1 hits
        // 4, 5 hits 2. Thus each fighter gives and takes once per round, and 24, 48 and 96 records
        // are whole rounds.
        for (std::size_t i = 0; i < records / 2; ++i) {
            ChaState* from = fighters[i % 3];
            ChaState* to = fighters[3 + (i % 3)];
            if (i % 2) std::swap(from, to);
            SceneVariants::CreateDamage(from->Self(), to->Self(), Damage(1), DamageEffect(), 0.0f, 0.0f,
                                        {DamageInfoTag::directDamage});
            SceneVariants::CreateDamage(from->Self(), to->Self(), Damage(-1), DamageEffect(), 0.0f, 0.0f,
                                        {DamageInfoTag::directHeal});
        }
    }
};

// The argument is the number of damage records queued before each step (half hits, half heals);
// the step's cost should grow with it no faster than in proportion.
void RunSteps(benchmark::State& state, bool watched) {
    // Built before the loop, so loading and creating the fighters stay out of the measured time;
    // queueing the records does not.
    Battlefield field(watched);
    const auto records = static_cast<std::size_t>(state.range(0));
    for (auto _ : state) {
        field.QueueDamage(records);
        Engine::Application::RunFrame();  // one fixed step, with the scheduler and tweens
        // Emptied after each step, or labels from earlier steps would pile up and later iterations
        // would no longer do the same work.
        SceneVariants::popTextManager->labels.clear();
    }
    // kIsRate divides the count by the measured time: 5000 iterations in 2 seconds show as 2500.
    state.counters["steps/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_BattleFixedStep(benchmark::State& state) { RunSteps(state, false); }
BENCHMARK(BM_BattleFixedStep)->Arg(24)->Arg(48)->Arg(96);

// The same step with a viewer: the floating numbers also rise over their fighters.
void BM_BattleFixedStepWatched(benchmark::State& state) { RunSteps(state, true); }
// These loads are also in the unwatched set, so the cost of a viewer can be read off at equal
// record counts.
BENCHMARK(BM_BattleFixedStepWatched)->Arg(24)->Arg(96);

} // namespace
