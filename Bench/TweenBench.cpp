/*
 * Measures one TweenManager::Update with 10,000 live tweens, half of them moving a vec3 and half a
 * float through getter and setter callbacks.
 */
#include "Engine/Core/Object.h"
#include "Engine/Tween/TweenManager.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

struct Mover : Engine::Object {
    glm::vec3 position{0.0f};
    float alpha = 1.0f;
};

// 10,000 live tweens, each bound to its own target, advanced by one 60 Hz frame.
void BM_TenThousandTweensOneFrame(benchmark::State& state) {
    Engine::TweenManager::Reset();
    const int count = 10000;
    std::vector<std::unique_ptr<Mover>> movers;
    movers.reserve(count);
    for (int i = 0; i < count; ++i) {
        movers.push_back(std::make_unique<Mover>());
        // The callbacks keep this raw pointer, so movers must outlive the tweens; the Reset at the
        // end runs before the vector is destroyed.
        Mover* m = movers.back().get();
        // Long enough that no tween finishes while the benchmark runs.
        if (i % 2 == 0)
            Engine::TweenManager::To<glm::vec3>(m, [m] { return m->position; }, [m](glm::vec3 p) { m->position = p; },
                                                glm::vec3(float(i), 1.0f, 0.0f), 1e6f);
        else
            Engine::TweenManager::To<float>(m, [m] { return m->alpha; }, [m](float a) { m->alpha = a; }, 0.0f, 1e6f);
    }
    for (auto _ : state) {
        Engine::TweenManager::Update(1.0f / 60.0f);
        benchmark::DoNotOptimize(movers.front()->position);
    }
    // Counts single tweens, so 100 iterations report 1,000,000 items and the rate reads as tweens
    // per second.
    state.SetItemsProcessed(state.iterations() * count);
    Engine::TweenManager::Reset();
}
BENCHMARK(BM_TenThousandTweensOneFrame)->Unit(benchmark::kMicrosecond);

} // namespace
