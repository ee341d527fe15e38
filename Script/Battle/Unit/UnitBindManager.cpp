#include "Battle/Unit/UnitBindManager.h"

namespace Battle {

UnitBindPoint* UnitBindManager::GetBindPointByKey(const std::string& key) {
    for (auto& point : points)
        if (point.active && point.key == key) return &point;
    return nullptr;
}

EffectObject* UnitBindManager::AddBindObject(const std::string& bindPointKey, const std::string& go,
                                             const std::string& key, bool loop) {
    UnitBindPoint* point = GetBindPointByKey(bindPointKey);
    return point ? point->AddBindObject(go, key, loop) : nullptr;
}

void UnitBindManager::RemoveBindObject(const std::string& bindPointKey, const std::string& key) {
    if (UnitBindPoint* point = GetBindPointByKey(bindPointKey)) point->RemoveBindObject(key);
}

void UnitBindManager::RemoveAllBindObject(const std::string& key) {
    for (auto& point : points)
        if (point.active) point.RemoveBindObject(key);
}

void UnitBindManager::FixedStep(float dt) {
    for (auto& point : points) point.FixedStep(dt);
}

} // namespace Battle
