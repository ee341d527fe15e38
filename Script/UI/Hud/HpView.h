#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Core/Reflection.h"
#include "Engine/UI/Slider.h"
#include "Script/Data/DataAsset.h"

// A health bar over a health value asset: "value/max" and a slider.
class HpView : public Engine::Component {
public:
    Engine::Ref<Data::HpAsset> hpAsset;
    Engine::Ref<Engine::Slider> slider;

    // Shows the asset's current value; the argument is not read.
    void OnHpChanged(const int& hp);

    static void DeclareFields(Engine::FieldList<HpView>& f) {
        f.Add("hpAsset", &HpView::hpAsset).Add("slider", &HpView::slider);
    }

protected:
    void Start() override;
    void OnDestroy() override;
};
