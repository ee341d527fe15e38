/*
 * Builds a display root from a template and keeps named widgets as its direct children. The root
 * comes at once through Setup or later through SetupAsync, and both end in AdoptRoot, which points
 * the SyncTransform at the parent and stores the root in hud. The widget methods test hud first
 * and come back empty without it, except Sethud, which tries Setup itself.
 */
#include "Script/UI/Hud/Hud.h"
#include <stdexcept>
#include <glm/geometric.hpp>
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Instantiate.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/World.h"
#include "Engine/Resources/Resources.h"
#include "Engine/Tween/TweenManager.h"
#include "Script/Core/ExtensionsResources.h"

ENGINE_REGISTER_TYPE(Hud)

namespace {

const char* const kRootTemplate = "Prefabs/Hud/Hud";

Engine::Routine Finished() { co_return; }

// Loads the root template and makes the root on a display that may have gone meanwhile.
Engine::Routine LoadRoot(Engine::Ref<Hud> display, Engine::Ref<Engine::Transform> parent,
                         std::function<void(Engine::GameObject&, Engine::Transform*)> adopt) {
    auto loading = GameUtility::ExtensionsResources::LoadResourcesAsync<Engine::GameObject>(kRootTemplate);
    Engine::Ref<Engine::GameObject> root = co_await loading;
    // Other code can run during the wait: Setup may have made a root already, and a second one
    // would replace it in hud while the first stayed in the scene.
    if (!display || !parent || display->hud) co_return;
    if (root) adopt(*root, parent.Get());
}

} // namespace

void Hud::Setup(Engine::Transform* parent) {
    if (hud) return;
    Engine::Ref<Engine::GameObject> root = Engine::Resources::Load<Engine::GameObject>(kRootTemplate);
    if (root) AdoptRoot(*root, parent);
}

Engine::Routine Hud::SetupAsync(Engine::Transform* parent) {
    if (inited || hud) return Finished();
    // Set before the load begins, because hud stays empty until it ends and a second call would
    // otherwise start another load.
    inited = true;
    // The lambda can use self unchecked, as LoadRoot tests the same display just before calling
    // it.
    Engine::Ref<Hud> self(this);
    return LoadRoot(self, Engine::Ref<Engine::Transform>(parent),
                    [self](Engine::GameObject& root, Engine::Transform* at) { self->AdoptRoot(root, at); });
}

void Hud::AdoptRoot(Engine::GameObject& rootTemplate, Engine::Transform* parent) {
    Battle::ObjectRef root = Engine::Instantiate(rootTemplate, parent);
    syncTransform = root->GetComponent<SyncTransform>();
    if (syncTransform)
        syncTransform->Target(parent);
    else
        Engine::Log::Warning(std::string(kRootTemplate) + " has no SyncTransform: the display will not follow its fighter");
    root->GetTransform().SetLocalPosition(glm::vec3(0.0f));
    hud = root;
}

Engine::GameObject* Hud::Sethud(Engine::Transform* parent, const std::string& name) {
    if (!hud) Setup(parent);
    if (!hud) return nullptr;
    // Asking twice for one name gives the same widget; parent counts only when Setup has to make
    // the root.
    if (Engine::GameObject* existing = GetHud(parent, name)) return existing;
    const std::string path = "prefabs/Hud/" + name;
    Engine::Ref<Engine::GameObject> widget = Engine::Resources::Load<Engine::GameObject>(path);
    // Widget names are designer data: one without its template is a fault of the content.
    if (!widget) throw std::runtime_error("Hud: no widget template \"" + path + "\"");
    Battle::ObjectRef copy = Engine::Instantiate(*widget, &hud->GetTransform());
    // GetHud matches on this exact name, so the next Sethud for it finds this copy instead of
    // making another.
    copy->SetName(name);
    return copy.Get();
}

Engine::GameObject* Hud::GetHud(Engine::Transform*, const std::string& name) const {
    if (!hud) return nullptr;
    for (Engine::Transform* child : hud->GetTransform().Children())
        if (child->GetGameObject().Name() == name) return &child->GetGameObject();
    return nullptr;
}

bool Hud::HasHud(const std::string& name) const { return GetHud(nullptr, name) != nullptr; }

void Hud::RemoveHud(const std::string& name) {
    if (Engine::GameObject* widget = GetHud(nullptr, name)) Engine::Destroy(Battle::ObjectRef(widget));
}

void Hud::Clear() {
    if (hud) Engine::Destroy(hud);
}

Engine::RectTransform* Hud::HudRect() const {
    // The cast also gives null when the root has a plain transform.
    return hud ? dynamic_cast<Engine::RectTransform*>(&hud->GetTransform()) : nullptr;
}

void Hud::DoShake(float, glm::vec3, int) {
    if (!hud) return;
    Engine::GameObject* rootObject = hud.Get();
    Engine::Transform* root = &rootObject->GetTransform();
    // A squared length below 1e-10 means the stored point lies within 0.00001 of zero, which
    // counts as not stored. Otherwise a shake begun during another reuses the stored point, not
    // the displaced position.
    if (glm::dot(originPos, originPos) < 1e-10f) originPos = root->Position();
    const glm::vec3 origin = originPos;
    auto get = [root] { return root->Position(); };
    auto set = [root](glm::vec3 p) { root->SetPosition(p); };
    Engine::Sequence sequence = Engine::TweenManager::CreateSequence(rootObject);
    sequence.Append(Engine::TweenManager::Shake(rootObject, get, set, 0.3f, glm::vec3(0.01f, 0.01f, 0.1f), 10, 90.0f, true));
    // After 0.3 seconds of shaking, 0.1 seconds lead back to the origin, and OnComplete then sets
    // it exactly.
    sequence.Append(Engine::TweenManager::To<glm::vec3>(rootObject, get, set, origin, 0.1f));
    sequence.OnComplete([set, origin] { set(origin); });
}
