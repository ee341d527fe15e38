#pragma once
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scene.h"

#include <memory>
#include <vector>

namespace Engine {

// Owner of every game object and scene; dispatches lifecycle hooks and frees destroyed objects.
class World {
public:
    // Destroys everything at once and starts again with one empty running scene (tests, shutdown).
    static void Reset();

    static Scene& ActiveScene();
    static void SetActiveScene(Scene& scene);
    // Objects kept across scene loads.
    static Scene& PersistentScene();
    // A scene not yet running; its objects stay inactive until RunScene.
    static Scene& CreateScene(std::string name, int buildIndex);
    static void RunScene(Scene& scene);
    // Destroys the scene's objects; the scene itself is released at the end of the frame.
    static void UnloadScene(Scene& scene);
    static std::vector<Scene*> LoadedScenes();

    // Frame phases, called by the application in order.
    static void RunPendingStarts();
    static void RunFixedUpdate();
    static void RunUpdate();
    static void RunLateUpdate();
    // Releases the memory of everything destroyed this frame.
    static void FlushDestroyed();

    static void Destroy(GameObject& object);
    static void Destroy(Component& component);
    static void DontDestroyOnLoad(GameObject& object);

    // Enabled components on active objects of the running scenes, in creation order.
    template <typename T> static Ref<T> FindObjectOfType() {
        for (Component* component : ActiveComponents())
            if (auto* match = FastCast<T>(component)) return Ref<T>(match);
        return {};
    }
    template <typename T> static std::vector<Ref<T>> FindObjectsOfType() {
        std::vector<Ref<T>> found;
        for (Component* component : ActiveComponents())
            if (auto* match = FastCast<T>(component)) found.emplace_back(match);
        return found;
    }
    static std::vector<Component*> ActiveComponents();

    static int ObjectCount();
    static int ComponentCount();

    // Used by the object model itself.
    static GameObject& NewObject(std::string name, std::unique_ptr<Transform> transform, Scene* scene);
    static void Register(Component& component);
    // Re-derives the hierarchy activity below object and dispatches the enable/disable hooks.
    static void RefreshActive(GameObject& object);
    static void SyncComponent(Component& component);
    // Makes object a root of scene (null: no scene, as templates are), moving its whole tree there.
    static void AttachRoot(GameObject& object, Scene* scene);
    static void MoveToScene(GameObject& object, Scene* scene);
    static void DetachRoot(GameObject& object);

private:
    static void EnsureScenes();
};

// Marks at once (handles become absent, lookups skip it), frees at the end of the frame.
void Destroy(Object* object);
template <typename T> void Destroy(const Ref<T>& ref) { Destroy(static_cast<Object*>(ref.Get())); }
void DontDestroyOnLoad(GameObject& object);

} // namespace Engine
