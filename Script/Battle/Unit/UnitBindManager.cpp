#include "Battle/Unit/UnitBindManager.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Reflection.h"

ENGINE_REGISTER_TYPE_AS(Battle::UnitBindManager, "UnitBindManager")

namespace Battle {

UnitBindPoint* UnitBindManager::GetBindPointByKey(const std::string& key) const {
    for (const auto& point : GetGameObject().GetComponentsInChildren<UnitBindPoint>())
        if (point->key == key) return point.Get();
    return nullptr;
}

Engine::GameObject* UnitBindManager::AddBindObject(const std::string& bindPointKey, const std::string& go,
                                                   const std::string& key, bool loop) {
    UnitBindPoint* point = GetBindPointByKey(bindPointKey);
    return point ? point->AddBindObject(go, key, loop) : nullptr;
}

void UnitBindManager::RemoveBindObject(const std::string& bindPointKey, const std::string& key) {
    if (UnitBindPoint* point = GetBindPointByKey(bindPointKey)) point->RemoveBindObject(key);
}

void UnitBindManager::RemoveAllBindObject(const std::string& key) {
    for (const auto& point : GetGameObject().GetComponentsInChildren<UnitBindPoint>()) point->RemoveBindObject(key);
}

} // namespace Battle
