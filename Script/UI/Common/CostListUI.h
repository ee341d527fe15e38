#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Core/Reflection.h"
#include "Engine/Render/Sprite.h"
#include "Script/Data/MiscConfigs.h"

// One price: a currency icon ("item/icon") and an amount ("item/text"). Callers decide whether it shows.
class CostListUI : public Engine::Component {
public:
    // A null config leaves the icon empty.
    void Setup(const Config::MoneyConfig* cfg, int value);
    void SetIcon(const Engine::Ref<Engine::Sprite>& sprite);
    // Plain decimal digits, a minus sign for a negative value, no grouping.
    void SetValue(int value);

    static void DeclareFields(Engine::FieldList<CostListUI>&) {}

private:
    // The part at `path`; a missing one is a fault of the template and throws.
    template <typename T>
    T& Part(const char* path) const;
};
