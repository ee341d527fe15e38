#pragma once
#include <string>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Reflection.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/TypeName.h"
#include "Engine/Core/World.h"

namespace GameUtility {

// Short class name of T without its namespace, as new singleton objects are named.
std::string ShortTypeName(const std::type_info& type);

// Base of scene components that exist once and survive scene switches.
template <typename T>
class PersistentSingleton : public Engine::Component {
public:
    // The registered instance; else one found in the loaded scenes; else a new object named after T.
    static T* Instance() {
        if (T* alive = _instance.Get()) return alive;
        _instance = FindInScenes();
        if (T* found = _instance.Get()) {
            Engine::Log::Warning("Instance is already exist!");
            return found;
        }
        Engine::Ref<Engine::GameObject> object = Engine::GameObject::Create(ShortTypeName(typeid(T)));
        Engine::Ref<T> created = object->template AddComponent<T>();
        Engine::DontDestroyOnLoad(*object);
        _instance = created;
        return created.Get();
    }

protected:
    // Subclasses with a creation step of their own call this first.
    void Awake() override {
        _instance = Engine::Ref<T>(static_cast<T*>(this));
        Engine::DontDestroyOnLoad(GetGameObject());
    }

private:
    static Engine::Ref<T> FindInScenes() {
        for (Engine::Scene* scene : Engine::World::LoadedScenes())
            for (const Engine::Ref<Engine::GameObject>& root : scene->RootObjects())
                if (root)
                    if (Engine::Ref<T> found = root->template GetComponentInChildren<T>(false))
                        if (found->IsEnabled()) return found;
        return {};
    }

    inline static Engine::Ref<T> _instance;
};

} // namespace GameUtility
