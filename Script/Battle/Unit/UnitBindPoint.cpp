/*
 * Creates effect objects under an attachment point and ends them when their time is up.
 * AddBindObject files each copy in bindObjects with a duration, FixedStep counts that down and
 * destroys what has expired, and RemoveBindObject ends one early. Nothing ages while the battle is
 * paused.
 */
#include "Script/Battle/Unit/UnitBindPoint.h"
#include <stdexcept>
#include <vector>
#include "Script/Battle/SceneVariants.h"
#include "Script/Battle/Unit/Presentation.h"
#include "Engine/Core/Instantiate.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/World.h"
#include "Engine/Resources/Resources.h"

ENGINE_REGISTER_TYPE_AS(Battle::UnitBindPoint, "UnitBindPoint")

namespace Battle {

Engine::GameObject* UnitBindPoint::AddBindObject(const std::string& goPath, const std::string& bindKey, bool loop) {
    if (!bindKey.empty()) {
        auto it = bindObjects.find(bindKey);
        // A key already in use returns its present object; goPath is not looked at and the
        // remaining time is not renewed.
        if (it != bindObjects.end()) return it->second.boundObject.Get();
    }
    Engine::Ref<Engine::GameObject> look = Engine::Resources::Load<Engine::GameObject>(goPath);
    if (!look) throw std::out_of_range("effect template not found: \"" + goPath + "\"");
    ObjectRef instance = Engine::Instantiate(*look, &GetTransform());
    if (!instance) return nullptr;
    instance->GetTransform().SetLocalPosition(offset);
    instance->GetTransform().SetLocalEulerAngles(glm::vec3(0.0f));
    Engine::Ref<SightEffect> sight = instance->GetComponent<SightEffect>();
    if (!sight) {
        // Without a SightEffect there is no duration to file, so the copy is destroyed instead of
        // staying in the scene with no entry to end it.
        Engine::Destroy(instance.Get());
        return nullptr;
    }
    // The sign carries the loop flag into BindObjectInfo: a looping effect of 2 seconds passes -2,
    // which is stored as 2 with forever set. A duration of 0 also counts as forever.
    const float length = loop ? -sight->duration : sight->duration;
    std::string entryKey = bindKey;
    if (entryKey.empty()) {
        // A generated key that happens to be taken is drawn again, so no entry is lost.
        do entryKey = GenerateKey();
        while (bindObjects.count(entryKey));
    }
    bindObjects[entryKey] = BindObjectInfo(instance, length);
    return instance.Get();
}

std::string UnitBindPoint::GenerateKey() const {
    Engine::Random& random = Engine::Random::Global();
    // With a factor of 2.5 at frame 100 and a second draw of 42, the key is "250.000000_42".
    const float a = random.Range(1.0f, 9.99f) * static_cast<float>(Engine::Time::frameCount());
    const int b = random.Range(1, 9999);
    return std::to_string(a) + "_" + std::to_string(b);
}

void UnitBindPoint::RemoveBindObject(const std::string& bindKey) {
    auto it = bindObjects.find(bindKey);
    if (it == bindObjects.end()) return;
    if (Engine::GameObject* object = it->second.boundObject.Get()) Engine::Destroy(object);
    bindObjects.erase(it);
}

void UnitBindPoint::FixedStep(float dt) {
    if (SceneVariants::IsPause()) return;
    // Keys are collected and erased after the loop, since erasing the current map entry inside a
    // range-for would invalidate its iterator.
    std::vector<std::string> expired;
    for (auto& [entryKey, info] : bindObjects) {
        Engine::GameObject* object = info.boundObject.Get();
        if (!object) {
            // The object was destroyed elsewhere, so only its entry is left to drop, even for a
            // forever one.
            expired.push_back(entryKey);
            continue;
        }
        if (info.forever) continue;
        info.duration -= dt;
        if (info.duration <= 0.0f) {
            Engine::Destroy(object);
            expired.push_back(entryKey);
        }
    }
    for (const auto& entryKey : expired) bindObjects.erase(entryKey);
}

void UnitBindPoint::FixedUpdate() { FixedStep(Engine::Time::fixedDeltaTime()); }

} // namespace Battle
