#include "UI/Hud/Hud.h"
#include "Battle/BattleScene.h"
#include "UI/Hud/HudWidgets.h"

void Hud::Setup(Battle::SceneObject* parent) {
    if (hud) return;
    hud = std::make_unique<Battle::SceneObject>("Hud");
    _following = Battle::ObjectRef(parent);
    if (parent) hud->localPosition = parent->localPosition;
}

Battle::SceneObject* Hud::Sethud(Battle::SceneObject* parent, const std::string& name) {
    if (!hud) Setup(parent);
    if (Battle::SceneObject* existing = GetHud(parent, name)) return existing;
    auto widget = HudWidgets::Create(name);
    Battle::SceneObject* raw = widget.get();
    _widgets[name] = std::move(widget);
    return raw;
}

Battle::SceneObject* Hud::GetHud(Battle::SceneObject*, const std::string& name) const {
    if (!hud) return nullptr;
    auto it = _widgets.find(name);
    return it == _widgets.end() ? nullptr : it->second.get();
}

void Hud::RemoveHud(const std::string& name) {
    auto it = _widgets.find(name);
    if (it == _widgets.end()) return;
    it->second->Destroy();
    _widgets.erase(it);
}

void Hud::DoShake(float, glm::vec3, int) {
    if (!hud) return;
    if (!_hasShakeOrigin) {
        _hasShakeOrigin = true;
        _shakeOrigin = hud->localPosition;
    }
    ++_shakes;
    Battle::BattleScene* scene = Battle::BattleScene::Current();
    if (!scene) return;
    Battle::SceneObject* root = hud.get();
    const glm::vec3 origin = _shakeOrigin;
    scene->clock.Tween(Battle::ObjectRef(root), 0.3f, Battle::Ease::Linear, [](float) {}, [scene, root, origin] {
        const glm::vec3 from = root->localPosition;
        scene->clock.Tween(Battle::ObjectRef(root), 0.1f, Battle::Ease::OutQuad,
                           [root, from, origin](float t) { root->localPosition = from + (origin - from) * t; });
    });
}
