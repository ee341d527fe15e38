#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Core/Reflection.h"
#include "Engine/Render/Sprite.h"
#include "Script/Data/MiscConfigs.h"

namespace Manager {

// One cell of the currency bar: the currency's icon and its amount, kept up to date while enabled.
class MoneyUI : public Engine::Component {
public:
    Config::Soul货币 info;

    void Setup(const Config::Soul货币& currency);
    void SetIcon(const Engine::Ref<Engine::Sprite>& sprite);
    void SetValue(int value);
    void OnValueChanged(const int& value) { SetValue(value); }

    static void DeclareFields(Engine::FieldList<MoneyUI>&) {}

protected:
    // A cell shown again follows its amount again, from the amount it has now.
    void OnEnable() override;
    void OnDisable() override;

private:
    void Follow();
    bool _isSet = false;
};

} // namespace Manager
