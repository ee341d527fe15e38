/*
 * Keeps game objects and scenes in one static state and turns changes of activity into lifecycle
 * hooks. A new object is stored, registered and filed under a scene; RefreshActive then derives
 * its activity, and Sync dispatches Awake and OnEnable and queues Start. The frame phases run the
 * queued starts and the per-hook lists, skipping components that are disabled, destroyed or not
 * started. Destroy runs the closing hooks and marks things dead, while the memory stays until
 * FlushDestroyed, so raw pointers in the lists hold in between. That flush must not run while a
 * phase is walking a list.
 */
#include "Engine/Core/World.h"

#include "Engine/Core/ObjectMemory.h"
#include "Engine/Core/Reflection.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/TypeName.h"

#include <algorithm>
#include <span>

namespace Engine {
namespace {

// The game objects in objects own their components, and graveyard takes over components destroyed
// singly. The component lists hold raw pointers to both kinds, so an entry must leave its lists
// before its owner frees it.
struct WorldState {
    std::vector<std::unique_ptr<GameObject>> objects;
    std::vector<std::unique_ptr<Component>> graveyard;
    std::vector<Component*> ordered;
    // The components that override each per-frame hook, in creation order.
    std::vector<Component*> fixedSteppers;
    std::vector<Component*> updaters;
    std::vector<Component*> lateUpdaters;
    std::vector<Ref<Component>> pendingStarts;
    // The list being started keeps its room here between frames, so a frame that makes many
    // objects does not grow a new one step by step.
    std::vector<Ref<Component>> startsRunning;
    std::vector<std::unique_ptr<Scene>> scenes;
    Scene* active = nullptr;
    Scene* persistent = nullptr;
    bool dirty = false;
    // How many entries of each list were destroyed since the last flush, so the flush can stop
    // looking once it has found them all.
    std::size_t deadComponents = 0;
    std::size_t deadFixedSteppers = 0;
    std::size_t deadUpdaters = 0;
    std::size_t deadLateUpdaters = 0;
    std::size_t deadObjects = 0;
};

// Built on first use, so code running during static initialisation can already reach it.
WorldState& State() {
    static WorldState state;
    return state;
}

// Erases the dead entries of list, of which there are at most `dead`; once that many are found
// the rest is moved down as one block without looking at it.
template <typename T, typename IsDead> void EraseDead(std::vector<T>& list, std::size_t& dead, IsDead isDead) {
    // A count below the real number of dead entries would leave some in the list after their
    // memory is freed. With A x B y C D and two dead, x is found first, B moves into its slot, y
    // uses up the count, C D move down as a block and the last two slots are erased.
    std::size_t left = dead;
    dead = 0;
    if (left == 0) return;
    auto out = std::find_if(list.begin(), list.end(), isDead);
    if (out == list.end()) return;
    auto in = std::next(out);
    for (--left; in != list.end() && left > 0; ++in) {
        if (isDead(*in)) --left;
        else *out++ = std::move(*in);
    }
    list.erase(std::move(in, list.end(), out), list.end());
}

// Scenes are held by pointer, so the returned reference survives growth of the vector.
Scene& AddScene(std::string name, int buildIndex) {
    auto& scenes = State().scenes;
    scenes.push_back(std::make_unique<Scene>(std::move(name), buildIndex));
    return *scenes.back();
}

} // namespace

void World::EnsureScenes() {
    WorldState& state = State();
    // A set active scene is the sign that both scenes exist. They are added through AddScene
    // because CreateScene calls back here and would recurse while active is still null.
    if (state.active) return;
    state.persistent = &AddScene("DontDestroyOnLoad", -1);
    state.persistent->_running = true;
    state.active = &AddScene("Untitled", -1);
    state.active->_running = true;
}

namespace {

// Runs one hook inside the error boundary; the origin string is only built when it throws.
template <typename F> void Call(Component& component, const char* hook, F&& callback) {
    try {
        callback();
    } catch (const std::exception& e) {
        Log::Error(TypeNameOf(component) + "." + hook + " on '" + component.Name() + "': " + e.what());
    } catch (...) {
        Log::Error(TypeNameOf(component) + "." + hook + " on '" + component.Name() + "': unknown exception");
    }
}

// Lists a parent ahead of its descendants; World::Destroy relies on this when it walks the list
// backwards.
void CollectTree(GameObject& object, std::vector<GameObject*>& out) {
    out.push_back(&object);
    for (Transform* child : object.GetTransform().Children()) CollectTree(child->GetGameObject(), out);
}

bool ShouldRun(const Component* component) {
    return !component->IsDestroyed() && component->IsActiveAndEnabled();
}

} // namespace

// Lifecycle bookkeeping lives here because it needs the private state of both objects and components.
class Lifecycle {
public:
    static void Teardown(Component& c) {
        if (c._destroyed) return;
        // Set before any hook runs, so a hook that destroys this component again returns at the
        // check above.
        c._destroyed = true;
        CountDead(c);
        // OnDisable answers a dispatched OnEnable, and OnDestroy answers an Awake. A component
        // whose object was never active gets neither.
        if (c._enableDispatched) {
            c._enableDispatched = false;
            Call(c, "OnDisable", [&] { c.OnDisable(); });
        }
        Scheduler::StopOwnedBy(&c);
        if (c._awoken) Call(c, "OnDestroy", [&] { c.OnDestroy(); });
        Scheduler::CancelDelaysOf(&c);
        c.MarkDestroyed();
    }

    // Brings the hooks in line with the present state. Awake runs once, when the object is first
    // active, even if the component itself is disabled; after that OnEnable and OnDisable
    // alternate, with _enableDispatched recording which came last. Each flag changes before its
    // hook, so a nested Sync or a throwing hook does not make it run twice.
    static void Sync(Component& c) {
        if (c._destroyed) return;
        GameObject& object = *c._gameObject;
        if (object.ActiveInHierarchy() && !c._awoken) {
            c._awoken = true;
            Call(c, "Awake", [&] { c.Awake(); });
            if (c._destroyed) return;
        }
        // Worked out after Awake, which may have changed the enabled flag or the object's
        // activity.
        bool wanted = object.ActiveInHierarchy() && c._enabled && !object.IsDestroyed();
        if (wanted && !c._enableDispatched) {
            c._enableDispatched = true;
            Call(c, "OnEnable", [&] { c.OnEnable(); });
            // Disabling and enabling again before the starts run queues a second entry, which
            // Start ignores because _started is set by then.
            if (!c._started) State().pendingStarts.emplace_back(&c);
        } else if (!wanted && c._enableDispatched) {
            c._enableDispatched = false;
            Call(c, "OnDisable", [&] { c.OnDisable(); });
            Scheduler::StopOwnedBy(&c);
        }
    }

    static void Start(Component& c) {
        // A component disabled in the meantime loses its queue entry but not its start: _started
        // stays false, so the next enabling queues it again.
        if (c._started || !ShouldRun(&c)) return;
        c._started = true;
        Call(c, "Start", [&] { c.Start(); });
    }

    // Whether the object's activity in the hierarchy changed.
    static bool UpdateActive(GameObject& object, bool parentActive) {
        bool active = !object._destroyed && object._activeSelf && parentActive;
        if (active == object._activeInHierarchy) return false;
        object._activeInHierarchy = active;
        return true;
    }

    // Settles the flags of the whole tree without running hooks and collects the objects whose
    // flag flipped. When a parent goes inactive, a child that was active flips too and is
    // collected; a child already switched off by its own _activeSelf is not.
    static void ComputeActive(GameObject& object, bool parentActive, std::vector<GameObject*>& changed) {
        if (UpdateActive(object, parentActive)) changed.push_back(&object);
        for (Transform* child : object.GetTransform().Children())
            ComputeActive(child->GetGameObject(), object._activeInHierarchy, changed);
    }

    static void SyncComponents(GameObject& object) {
        // Indexed, with the size read afresh, since a hook may add components and make the vector
        // reallocate.
        for (std::size_t i = 0; i < object._components.size(); ++i) Sync(*object._components[i]);
    }

    static bool Started(const Component& c) { return c._started; }
    // Every component is in the ordered list and in the list of each hook it overrides.
    static void CountDead(const Component& c) {
        // Tests the same flags as Register so that the counts match the lists. If _frameHooks
        // changed between the two, EraseDead would stop too early or search too long.
        WorldState& state = State();
        ++state.deadComponents;
        if (c._frameHooks & Component::FixedUpdateHook) ++state.deadFixedSteppers;
        if (c._frameHooks & Component::UpdateHook) ++state.deadUpdaters;
        if (c._frameHooks & Component::LateUpdateHook) ++state.deadLateUpdaters;
    }
    static void FixedUpdate(Component& c) { Call(c, "FixedUpdate", [&] { c.FixedUpdate(); }); }
    static void Update(Component& c) { Call(c, "Update", [&] { c.Update(); }); }
    static void LateUpdate(Component& c) { Call(c, "LateUpdate", [&] { c.LateUpdate(); }); }
};

namespace {

template <typename Hook> void Step(std::vector<Component*>& ordered, Hook&& hook) {
    std::size_t count = ordered.size();  // components added during the pass wait for the next one
    for (std::size_t i = 0; i < count; ++i) {
        // Fetched by index because a hook may grow the vector. A component destroyed earlier in
        // the pass is still listed, with its memory kept, and is skipped by the test below.
        Component* component = ordered[i];
        if (ShouldRun(component) && Lifecycle::Started(*component)) hook(*component);
    }
}

} // namespace

void World::Reset() {
    WorldState& state = State();
    EnsureScenes();
    std::vector<GameObject*> all;
    // Copied first because hooks run by Destroy may create objects and grow state.objects. The
    // loop below picks only roots, as each takes its tree along.
    for (auto& object : state.objects) all.push_back(object.get());
    for (GameObject* object : all)
        if (!object->IsDestroyed() && !object->GetTransform().Parent()) Destroy(*object);
    for (auto& scene : state.scenes) scene->_unloaded = true;
    // Forces the flush even when there was no object to destroy. The flush frees objects before
    // their scenes go, and keeps the active and persistent scenes, which the clear after it
    // removes.
    state.dirty = true;
    FlushDestroyed();
    state.scenes.clear();
    state.pendingStarts.clear();
    state.active = nullptr;
    state.persistent = nullptr;
    EnsureScenes();
}

Scene& World::ActiveScene() {
    EnsureScenes();
    return *State().active;
}

void World::SetActiveScene(Scene& scene) {
    EnsureScenes();
    State().active = &scene;
}

Scene& World::PersistentScene() {
    EnsureScenes();
    return *State().persistent;
}

Scene& World::CreateScene(std::string name, int buildIndex) {
    EnsureScenes();
    return AddScene(std::move(name), buildIndex);
}

void World::RunScene(Scene& scene) {
    // Must be set before the refresh, which derives a root's activity from it.
    scene._running = true;
    // A copy, because hooks run during the loop may add or remove roots of this scene.
    std::vector<GameObject*> roots = scene._roots;
    for (GameObject* root : roots)
        if (!root->IsDestroyed()) RefreshActive(*root);
}

void World::UnloadScene(Scene& scene) {
    // The persistent scene is left alone, and unloading a scene twice does nothing.
    if (&scene == State().persistent || scene._unloaded) return;
    std::vector<GameObject*> roots = scene._roots;
    for (GameObject* root : roots) Destroy(*root);
    scene._running = false;
    scene._unloaded = true;
    State().dirty = true;
}

// Includes the persistent scene and scenes that were created but are not yet running.
std::vector<Scene*> World::LoadedScenes() {
    EnsureScenes();
    std::vector<Scene*> loaded;
    for (auto& scene : State().scenes)
        if (!scene->_unloaded) loaded.push_back(scene.get());
    return loaded;
}

void World::RunPendingStarts() {
    WorldState& state = State();
    if (state.pendingStarts.empty()) return;
    // A Start that makes objects adds to the pending list, and may start them itself, so the list
    // being run is taken out of the state first.
    std::vector<Ref<Component>> pending;
    // The local list takes the spare buffer, then trades it for the queued entries. Starts queued
    // by the hooks land in that buffer and wait for another call.
    pending.swap(state.startsRunning);
    pending.swap(state.pendingStarts);
    for (Ref<Component>& ref : pending)
        if (Component* component = ref.Get()) Lifecycle::Start(*component);
    pending.clear();
    // A nested call may have left its own buffer here, so the roomier of the two is kept.
    if (pending.capacity() > state.startsRunning.capacity()) pending.swap(state.startsRunning);
}

void World::RunFixedUpdate() { Step(State().fixedSteppers, [](Component& c) { Lifecycle::FixedUpdate(c); }); }
void World::RunUpdate() { Step(State().updaters, [](Component& c) { Lifecycle::Update(c); }); }
void World::RunLateUpdate() { Step(State().lateUpdaters, [](Component& c) { Lifecycle::LateUpdate(c); }); }

void World::FlushDestroyed() {
    WorldState& state = State();
    if (!state.dirty) return;
    state.dirty = false;
    auto destroyed = [](Component* c) { return c->IsDestroyed(); };
    // The component lists are cleaned first because the test reads each component, and clearing
    // the graveyard and erasing objects frees those components.
    EraseDead(state.ordered, state.deadComponents, destroyed);
    EraseDead(state.fixedSteppers, state.deadFixedSteppers, destroyed);
    EraseDead(state.updaters, state.deadUpdaters, destroyed);
    EraseDead(state.lateUpdaters, state.deadLateUpdaters, destroyed);
    std::erase_if(state.pendingStarts, [](const Ref<Component>& ref) { return !ref; });
    state.graveyard.clear();
    EraseDead(state.objects, state.deadObjects, [](const std::unique_ptr<GameObject>& o) { return o->IsDestroyed(); });
    // An unloaded scene that is still active stays because state.active points at it; a flush
    // after another scene has become active can release it.
    std::erase_if(state.scenes, [&](const std::unique_ptr<Scene>& s) {
        return s->_unloaded && s.get() != state.active && s.get() != state.persistent;
    });
}

void World::Destroy(GameObject& object) {
    if (object._destroyed) return;
    // A lone object (a floating label, say) needs no list of its tree.
    GameObject* lone = &object;
    std::vector<GameObject*> collected;
    if (!object.GetTransform().Children().empty()) CollectTree(object, collected);
    const std::span<GameObject* const> tree = collected.empty() ? std::span<GameObject* const>(&lone, 1) : collected;
    for (GameObject* node : tree) {
        // The flag is set on the whole tree before any hook runs, so a hook that destroys one of
        // these nodes returns at the check at the top.
        node->_destroyed = true;
        // Each part is looked at below, in turn, and freed at the end of the frame; an object made
        // long ago has gone cold, and asking for all of it now lets the loads overlap.
        for (const auto& component : node->_components) {
            const TypeInfo* info = TypeRegistry::FindFor(*component);
            ObjectMemory::Prefetch(component.get(), info ? info->size : ObjectMemory::kLine);
            __builtin_prefetch(component->Life().get(), 1, 3);
        }
        __builtin_prefetch(node->Life().get(), 1, 3);
    }
    State().deadObjects += tree.size();
    // Backwards, so descendants are torn down before their ancestors: a root A with children B and
    // C is listed A, B, C and torn down C, B, A.
    for (auto it = tree.rbegin(); it != tree.rend(); ++it)
        for (std::size_t i = 0; i < (*it)->_components.size(); ++i) Lifecycle::Teardown(*(*it)->_components[i]);
    // Detached only after the hooks, which can therefore still reach the parent.
    object._transform->DetachFromParent();
    for (GameObject* node : tree) {
        node->_activeInHierarchy = false;
        node->MarkDestroyed();
    }
    State().dirty = true;
}

void World::Destroy(Component& component) {
    if (component.IsDestroyed()) return;
    if (FastCast<Transform>(&component)) {
        Log::Error("A Transform cannot be destroyed on its own; destroy the object '" + component.Name() + "'");
        return;
    }
    Lifecycle::Teardown(component);
    auto& owned = component._gameObject->_components;
    auto it = std::find_if(owned.begin(), owned.end(), [&](const auto& c) { return c.get() == &component; });
    if (it != owned.end()) {
        // Kept until the flush, since this call may come from one of the component's own hooks and
        // the component lists still point at it.
        State().graveyard.push_back(std::move(*it));
        owned.erase(it);
        ++component._gameObject->_componentChanges;
    }
    State().dirty = true;
}

void World::DontDestroyOnLoad(GameObject& object) {
    if (object.IsDestroyed()) return;
    GameObject& root = object.GetTransform().Root().GetGameObject();
    Scene& persistent = PersistentScene();
    if (root._scene == &persistent) return;
    // DetachRoot finds the old scene through _scene, which AttachRoot overwrites, so it has to
    // come first. The refresh then activates a tree taken from a scene that was not running yet.
    DetachRoot(root);
    AttachRoot(root, &persistent);
    RefreshActive(root);
}

// Returns a separate list, so callers may create or destroy components while walking it.
// Components that are enabled but not yet started are included.
std::vector<Component*> World::ActiveComponents() {
    std::vector<Component*> active;
    for (Component* component : State().ordered)
        if (ShouldRun(component)) active.push_back(component);
    return active;
}

int World::ObjectCount() {
    // Destroyed objects stay in the list until the flush, so they are filtered out of the count.
    return int(std::count_if(State().objects.begin(), State().objects.end(),
                             [](const auto& o) { return !o->IsDestroyed(); }));
}

int World::ComponentCount() {
    return int(std::count_if(State().ordered.begin(), State().ordered.end(),
                             [](Component* c) { return !c->IsDestroyed(); }));
}

// Stores the object and lists its transform, but does not derive its activity; that takes a later
// RefreshActive.
GameObject& World::NewObject(std::string name, std::unique_ptr<Transform> transform, Scene* scene) {
    EnsureScenes();
    auto& objects = State().objects;
    objects.push_back(std::unique_ptr<GameObject>(new GameObject(std::move(name), std::move(transform))));
    GameObject& object = *objects.back();
    Register(*object._transform);
    AttachRoot(object, scene);
    return object;
}

void World::Register(Component& component) {
    WorldState& state = State();
    state.ordered.push_back(&component);
    if (component._frameHooks & Component::FixedUpdateHook) state.fixedSteppers.push_back(&component);
    if (component._frameHooks & Component::UpdateHook) state.updaters.push_back(&component);
    if (component._frameHooks & Component::LateUpdateHook) state.lateUpdaters.push_back(&component);
}

void World::RefreshActive(GameObject& object) {
    if (object.IsDestroyed()) return;
    Transform* parent = object.GetTransform().Parent();
    // A child follows its parent's activity, whatever its scene says. A root follows its scene's
    // running flag, and a root without a scene counts as inactive.
    bool parentActive = parent ? parent->GetGameObject().ActiveInHierarchy() : (object._scene && object._scene->_running);
    if (object.GetTransform().Children().empty()) {
        // A lone object, as most new ones are: nothing to collect, and no hook has run yet that could destroy it.
        if (Lifecycle::UpdateActive(object, parentActive)) Lifecycle::SyncComponents(object);
        return;
    }
    std::vector<GameObject*> changed;
    // Flags are settled for the whole tree before the first hook, so hooks see a consistent
    // hierarchy. Handles are used because a hook may destroy objects later in the list.
    Lifecycle::ComputeActive(object, parentActive, changed);
    std::vector<Ref<GameObject>> refs(changed.begin(), changed.end());
    for (Ref<GameObject>& ref : refs)
        if (GameObject* node = ref.Get()) Lifecycle::SyncComponents(*node);
}

void World::SyncComponent(Component& component) { Lifecycle::Sync(component); }

// Only the root enters _roots, while its descendants just get the scene pointer. An object already
// listed in a scene must go through DetachRoot first, or it stays listed there too.
void World::AttachRoot(GameObject& object, Scene* scene) {
    MoveToScene(object, scene);
    if (scene) scene->_roots.push_back(&object);
}

void World::MoveToScene(GameObject& object, Scene* scene) {
    object._scene = scene;
    for (Transform* child : object.GetTransform().Children()) MoveToScene(child->GetGameObject(), scene);
}

void World::DetachRoot(GameObject& object) {
    if (object._scene) std::erase(object._scene->_roots, &object);
}

void Destroy(Object* object) {
    if (!object || !object->IsAlive()) return;
    if (auto* gameObject = FastCast<GameObject>(object)) World::Destroy(*gameObject);
    else if (auto* component = FastCast<Component>(object)) World::Destroy(*component);
    else Log::Warning("Destroy: " + TypeNameOf(*object) + " is not a scene object; ignored");
}

void DontDestroyOnLoad(GameObject& object) { World::DontDestroyOnLoad(object); }

} // namespace Engine
