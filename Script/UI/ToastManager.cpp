/*
 * Creates toasts from a template under the scene's toast layer and keeps them stacked. CreatToast
 * puts the new toast at the front of the list, starts it, then sends each live toast to the slot
 * of its index plus one, so older ones move up. The callback handed to a toast takes it out of the
 * list again.
 */
#include "Script/UI/ToastManager.h"
#include "Engine/Core/Reflection.h"

#include <stdexcept>

#include "Engine/Core/Instantiate.h"

namespace Manager {

Engine::Transform& ToastManager::Parent() {
    if (!_parent) {
        Engine::Ref<Engine::GameObject> layer = Engine::GameObject::Find("ToastLayer");
        if (!layer) throw std::runtime_error("no active \"ToastLayer\" object in the scene");
        _parent = Engine::Ref<Engine::Transform>(&layer->GetTransform());
    }
    return *_parent;
}

void ToastManager::CreatToast(const std::string& str) {
    if (!ToastTemplate) throw std::runtime_error("the toast manager has no ToastTemplate");
    Engine::Transform& parent = Parent();
    Engine::Ref<Engine::GameObject> copy = Engine::Instantiate(*ToastTemplate, parent.Position(), parent.Rotation(), &parent);
    Engine::Ref<ToastHandler> toast = copy ? copy->GetComponent<ToastHandler>() : Engine::Ref<ToastHandler>();
    if (!toast) {
        if (copy) Engine::Destroy(copy);
        throw std::runtime_error("the toast template has no ToastHandler");
    }
    ToastList.insert(ToastList.begin(), toast);
    Engine::Ref<ToastManager> self(this);
    // The Ref lets the callback notice that the manager is gone before it touches the list.
    toast->InitToast(str, [self, toast] {
        if (self) std::erase(self->ToastList, toast);
    });
    // Comes after InitToast, because Move multiplies the background height set there.
    ToastMove(0.2f);
}

void ToastManager::ToastMove(float speed) {
    for (size_t i = 0; i < ToastList.size(); ++i)
        if (ToastList[i]) ToastList[i]->Move(speed, int(i) + 1);
}

} // namespace Manager

ENGINE_REGISTER_TYPE_AS(Manager::ToastManager, "ToastManager")
