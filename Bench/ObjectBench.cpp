/*
 * Measures two costs of the object system: a fixed step over 1000 components, and cloning a tree
 * whose components refer to each other. Both benchmarks use Mover and the one global World, so
 * each resets it before building its objects and again after its loop.
 */
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Instantiate.h"
#include "Engine/Core/Reflection.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/World.h"

#include <benchmark/benchmark.h>

namespace {

// A component with the kind of state game components carry: numbers, a vector, references.
struct Mover : Engine::Component {
    float speed = 1.0f;
    int steps = 0;
    glm::vec3 velocity{0.01f, 0.0f, 0.0f};
    Engine::Ref<Engine::GameObject> target;
    Engine::Ref<Mover> next;

    static void DeclareFields(Engine::FieldList<Mover>& f) {
        // A new field of Mover has to be listed here too before the engine's reflection can see
        // it.
        f.Add("speed", &Mover::speed)
            .Add("steps", &Mover::steps)
            .Add("velocity", &Mover::velocity)
            .Add("target", &Mover::target)
            .Add("next", &Mover::next);
    }

protected:
    void FixedUpdate() override {
        ++steps;
        GetTransform().SetLocalPosition(GetTransform().LocalPosition() + velocity * speed);
    }
};

} // namespace

ENGINE_REGISTER_TYPE(Mover)

static void FixedStepWith1000Components(benchmark::State& state) {
    Engine::World::Reset();
    for (int i = 0; i < 1000; ++i) Engine::GameObject::Create("mover")->AddComponent<Mover>();
    // Runs the pending starts now, so the first measured step does not pay for them.
    Engine::World::RunPendingStarts();
    for (auto _ : state) {
        // Drives the world's fixed update directly rather than through a whole frame.
        Engine::Time::BeginFixedStep();
        Engine::World::RunFixedUpdate();
        Engine::Time::EndFixedStep();
    }
    Engine::World::Reset();
}
BENCHMARK(FixedStepWith1000Components);

// Root with 7 branches of 7 leaves: 50 objects, each with a Mover pointing inside the tree.
static Engine::Ref<Engine::GameObject> BuildFiftyObjectTree() {
    Engine::Ref<Engine::GameObject> root = Engine::GameObject::Create("root");
    Engine::Ref<Mover> previous = root->AddComponent<Mover>();
    for (int branch = 0; branch < 7; ++branch) {
        // Branches carry no Mover: the 50 Movers sit on the root and the 49 leaves.
        auto node = Engine::GameObject::Create("branch" + std::to_string(branch), &root->GetTransform());
        for (int leaf = 0; leaf < 7; ++leaf) {
            auto child = Engine::GameObject::Create("leaf" + std::to_string(leaf), &node->GetTransform());
            auto mover = child->AddComponent<Mover>();
            mover->target = root;
            // Chains each leaf to the one before it, across branches, and the first leaf to the
            // root's Mover.
            mover->next = previous;
            previous = mover;
        }
    }
    return root;
}

static void Instantiate50ObjectTemplate(benchmark::State& state) {
    Engine::World::Reset();
    Engine::Ref<Engine::GameObject> original = BuildFiftyObjectTree();
    original->SetActive(false);
    for (auto _ : state) {
        Engine::Ref<Engine::GameObject> copy = Engine::Instantiate(*original);
        benchmark::DoNotOptimize(copy.Get());
        // Clean-up runs with the timer stopped, and the flush completes it, so copies do not pile
        // up between iterations.
        state.PauseTiming();
        Engine::Destroy(copy);
        Engine::World::FlushDestroyed();
        state.ResumeTiming();
    }
    Engine::World::Reset();
}
BENCHMARK(Instantiate50ObjectTemplate);
