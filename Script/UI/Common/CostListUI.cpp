/*
 * Writes a price into two children of its object. Both setters find their child by path on each
 * call and keep no pointer to it.
 */
#include "Script/UI/Common/CostListUI.h"

#include <stdexcept>
#include <string>

#include "Engine/Core/GameObject.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

ENGINE_REGISTER_TYPE(CostListUI)

void CostListUI::Setup(const Config::MoneyConfig* cfg, int value) {
    SetIcon(cfg ? cfg->icon : Engine::Ref<Engine::Sprite>());
    SetValue(value);
}

void CostListUI::SetIcon(const Engine::Ref<Engine::Sprite>& sprite) { Part<Engine::Image>("item/icon").sprite = sprite; }

void CostListUI::SetValue(int value) { Part<Engine::Text>("item/text").text = std::to_string(value); }

template <typename T>
T& CostListUI::Part(const char* path) const {
    Engine::Transform* node = GetTransform().Find(path);
    // A missing node and a node without the wanted component both end as null, so one exception
    // naming the path and the object covers both.
    T* part = node ? node->GetGameObject().GetComponent<T>().Get() : nullptr;
    if (!part) throw std::runtime_error(std::string("CostListUI: no ") + path + " on '" + GetGameObject().Name() + "'");
    return *part;
}
