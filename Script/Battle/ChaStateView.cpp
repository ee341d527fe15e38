/*
 * Fills a fighter's view with its icon, border and name. The pictures load asynchronously in one
 * shared coroutine that looks up the named child only after loading, while the name is written at
 * once. Absent views, children or components are skipped silently.
 */
#include "Script/Battle/ChaState.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scheduler.h"
#include "Engine/UI/Text.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Script/Core/ExtensionsResources.h"

namespace Battle {

namespace {
// Shows the loaded sprite (none when missing) on the view's named child; a view gone by then gets nothing.
Engine::Routine LoadViewSprite(Engine::Ref<ChaState> fighter, ObjectRef view, std::string path, std::string child,
                               bool isIcon) {
    // The parameters are taken by value because the coroutine outlives its caller's statement;
    // references to the path or child strings would dangle after the await.
    auto loading = GameUtility::ExtensionsResources::LoadResourcesAsync<Engine::Sprite>(std::move(path));
    Engine::Ref<Engine::Sprite> sprite = co_await loading;
    if (!view || !fighter) co_return;
    Engine::Transform* part = view->GetTransform().Find(child);
    if (!part) co_return;
    // Remembered even if no sprite was found, because the death and revival flips hide and show
    // this object.
    if (isIcon) fighter->iconGO = ObjectRef(&part->GetGameObject());
    if (Engine::Ref<Engine::SpriteRenderer> renderer = part->GetGameObject().GetComponent<Engine::SpriteRenderer>())
        renderer->sprite = sprite;
}
} // namespace

void ChaState::SetIcon(Engine::GameObject* view, const std::string& icon) {
    if (!view || icon.empty()) return;
    Engine::Scheduler::StartOwned(this, LoadViewSprite(Engine::Ref<ChaState>(this), ObjectRef(view), "Icon/Actor/" + icon,
                                                       "icon", true));
}

void ChaState::SetBG(Engine::GameObject* view, const std::string& border) {
    if (!view || border.empty()) return;
    Engine::Scheduler::StartOwned(this, LoadViewSprite(Engine::Ref<ChaState>(this), ObjectRef(view),
                                                       "Icon/边框/" + border, "border", false));
}

std::string ChaState::PlateName(const std::string& name) {
    // "山贼-左手" is the bandit's left hand: the plate says which hand, a body its own name.
    const std::size_t dash = name.rfind('-');
    // Cuts at the last dash, so a name with two dashes keeps only its final part, and one ending
    // in a dash gives an empty plate.
    return dash == std::string::npos ? name : name.substr(dash + 1);
}

void ChaState::SetNamePlate(Engine::GameObject* view) {
    Engine::Transform* plate = view ? view->GetTransform().Find("plate/name") : nullptr;
    Engine::Ref<Engine::Text> label = plate ? plate->GetGameObject().GetComponent<Engine::Text>() : Engine::Ref<Engine::Text>();
    if (label) label->text = PlateName(Name());
}

} // namespace Battle
