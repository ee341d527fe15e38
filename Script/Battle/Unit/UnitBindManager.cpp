/*
 * Routes bind requests to the right attachment point of a unit. Adding or removing at one point
 * goes through GetBindPointByKey, which tries the cache in _found and falls back to a search of
 * the hierarchy; removal from every point searches directly.
 */
#include "Script/Battle/Unit/UnitBindManager.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Reflection.h"

ENGINE_REGISTER_TYPE_AS(Battle::UnitBindManager, "UnitBindManager")

namespace Battle {

UnitBindPoint* UnitBindManager::GetBindPointByKey(const std::string& key) const {
    auto known = _found.find(key);
    if (known != _found.end()) {
        // Still the answer a search would give: alive, active, under this unit and keyed the same.
        UnitBindPoint* point = known->second.Get();
        if (point && point->key == key && point->GetGameObject().ActiveInTree() &&
            point->GetTransform().IsChildOf(GetTransform()))
            return point;
        // The stale entry has to go first, because emplace below does not overwrite a key that is
        // already there.
        _found.erase(known);
    }
    UnitBindPoint* point = FindBindPoint(key);
    // Only hits are stored, so a point that appears later is still found by the next search.
    if (point) _found.emplace(key, Engine::Ref<UnitBindPoint>(point));
    return point;
}

UnitBindPoint* UnitBindManager::FindBindPoint(const std::string& key) const {
    // When two points share a key, the first in the component order wins.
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
