/*
 * Shows one currency and follows its amount. Setup stores the currency, writes icon and amount and
 * subscribes to the asset, whose change event then rewrites the text. Disabling drops the
 * subscription, and enabling reads the amount again to catch changes missed meanwhile.
 */
#include "Script/UI/MainMenu/MoneyUI.h"

#include "Engine/Core/GameObject.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

ENGINE_REGISTER_TYPE_AS(Manager::MoneyUI, "MoneyUI")

namespace Manager {

void MoneyUI::Setup(const Config::Soul货币& currency) {
    info = currency;
    _isSet = true;
    SetIcon(info.icon);
    if (info.asset) SetValue(info.asset->value());
    Follow();
}

void MoneyUI::SetIcon(const Engine::Ref<Engine::Sprite>& sprite) {
    Engine::Transform* icon = GetTransform().Find("icon");
    if (Engine::Ref<Engine::Image> image = icon ? icon->GetGameObject().GetComponent<Engine::Image>() : nullptr)
        image->sprite = sprite;
}

void MoneyUI::SetValue(int value) {
    Engine::Transform* text = GetTransform().Find("text");
    if (Engine::Ref<Engine::Text> label = text ? text->GetGameObject().GetComponent<Engine::Text>() : nullptr)
        label->text = std::to_string(value);
}

void MoneyUI::Follow() {
    if (!info.asset) return;
    // Setup and OnEnable can both get here for the same asset; removing first keeps one listener.
    info.asset->OnValueChanged.Remove(this, &MoneyUI::OnValueChanged);
    info.asset->OnValueChanged.Add(this, &MoneyUI::OnValueChanged);
}

void MoneyUI::OnEnable() {
    // Before Setup has run there is no currency to follow, and Setup subscribes by itself.
    if (!_isSet || !info.asset) return;
    SetValue(info.asset->value());
    Follow();
}

void MoneyUI::OnDisable() {
    if (_isSet && info.asset) info.asset->OnValueChanged.Remove(this, &MoneyUI::OnValueChanged);
}

} // namespace Manager
