/*
 * Keeps a process-wide map from object names to layers, so that code can reach a layer by name
 * alone. A layer enters the map as it wakes, then opens its default panel if it has one, and
 * leaves on destruction.
 */
#include "Script/UI/UILayer.h"
#include "Engine/Core/Reflection.h"

#include <stdexcept>

#include "Engine/Core/Log.h"

namespace Manager {

std::map<std::string, Engine::Ref<UILayer>>& UILayer::layers() {
    static std::map<std::string, Engine::Ref<UILayer>> registry;
    return registry;
}

UILayer& UILayer::GetUILayer(const std::string& name) {
    auto found = layers().find(name);
    // An entry whose layer is gone counts as missing.
    if (found == layers().end() || !found->second) throw std::out_of_range("no UI layer named \"" + name + "\"");
    return *found->second;
}

void UILayer::Awake() {
    // Kept so that OnDestroy finds the same key even if the object is renamed.
    _registeredName = GetGameObject().Name();
    auto& registry = layers();
    auto existing = registry.find(_registeredName);
    if (existing != registry.end() && existing->second) Engine::Log::Error("ui层重复了:" + _registeredName);
    registry[_registeredName] = Engine::Ref<UILayer>(this);
    if (!dufaultUiName.empty()) ChangeUi<UIBase>(dufaultUiName, {});
}

void UILayer::OnDestroy() {
    auto& registry = layers();
    auto entry = registry.find(_registeredName);
    // A newer layer of the same name keeps its entry.
    if (entry != registry.end() && (entry->second == Engine::Ref<UILayer>(this) || !entry->second)) registry.erase(entry);
}

} // namespace Manager

ENGINE_REGISTER_TYPE_AS(Manager::UILayer, "UILayer")
