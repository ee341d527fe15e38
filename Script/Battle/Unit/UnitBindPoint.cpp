#include "Battle/Unit/UnitBindPoint.h"
#include <stdexcept>
#include <vector>
#include "Battle/BattleScene.h"
#include "Battle/Core/BattleRandom.h"
#include "Battle/SceneVariants.h"
#include "Battle/Unit/EffectObject.h"

namespace Battle {

EffectObject* UnitBindPoint::AddBindObject(const std::string& goPath, const std::string& bindKey, bool loop) {
    if (!bindKey.empty()) {
        auto it = bindObjects.find(bindKey);
        if (it != bindObjects.end()) return dynamic_cast<EffectObject*>(it->second.boundObject.Get());
    }
    const EffectTemplate* look = EffectTemplates::Find(goPath);
    if (!look) throw std::out_of_range("effect template not found: \"" + goPath + "\"");
    BattleScene* scene = BattleScene::Current();
    if (!scene) return nullptr;
    EffectObject* instance = scene->Spawn<EffectObject>(goPath, *look);
    instance->localPosition = offset;
    if (!look->hasSightEffect) {
        instance->Destroy();
        return nullptr;
    }
    const float length = loop ? -look->sightDuration : look->sightDuration;
    std::string entryKey = bindKey;
    if (entryKey.empty()) {
        // A generated key that happens to be taken is drawn again, so no entry is lost.
        do entryKey = GenerateKey();
        while (bindObjects.count(entryKey));
    }
    bindObjects[entryKey] = BindObjectInfo(ObjectRef(instance), length);
    return instance;
}

std::string UnitBindPoint::GenerateKey() const {
    const int frame = BattleScene::Current() ? BattleScene::Current()->FrameCount() : 0;
    const float a = BattleRandom::Range(1.0f, 9.99f) * static_cast<float>(frame);
    const int b = BattleRandom::Range(1, 9999);
    return std::to_string(a) + "_" + std::to_string(b);
}

void UnitBindPoint::RemoveBindObject(const std::string& bindKey) {
    auto it = bindObjects.find(bindKey);
    if (it == bindObjects.end()) return;
    if (SceneObject* object = it->second.boundObject.Get()) object->Destroy();
    bindObjects.erase(it);
}

void UnitBindPoint::FixedStep(float dt) {
    if (SceneVariants::IsPause()) return;
    std::vector<std::string> expired;
    for (auto& [entryKey, info] : bindObjects) {
        SceneObject* object = info.boundObject.Get();
        if (!object) {
            expired.push_back(entryKey);
            continue;
        }
        if (info.forever) continue;
        info.duration -= dt;
        if (info.duration <= 0.0f) {
            object->Destroy();
            expired.push_back(entryKey);
        }
    }
    for (const auto& entryKey : expired) bindObjects.erase(entryKey);
}

} // namespace Battle
