/*
 * Listens to a health asset's change event from Start to OnDestroy, and redraws the label and
 * slider from the asset on each event.
 */
#include "Script/UI/Hud/HpView.h"
#include <string>
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Text.h"

ENGINE_REGISTER_TYPE(HpView)

void HpView::Start() {
    if (hpAsset) hpAsset->OnValueChanged.Add(this, &HpView::OnHpChanged);
}

void HpView::OnDestroy() {
    // Undoes the subscription made in Start, so the event keeps no handler to a destroyed view.
    if (hpAsset) hpAsset->OnValueChanged.Remove(this, &HpView::OnHpChanged);
}

void HpView::OnHpChanged(const int&) {
    // With 30 of 120 the label reads "30/120" and the slider gets 0.25.
    const int value = hpAsset->value();
    const int maxHp = hpAsset->maxHp;
    if (Engine::Transform* label = GetTransform().Find("text"))
        if (Engine::Ref<Engine::Text> text = label->GetGameObject().GetComponent<Engine::Text>())
            text->text = std::to_string(value) + "/" + std::to_string(maxHp);
    // An asset without a maximum shows an empty bar instead of dividing by zero.
    if (slider) slider->SetValue(maxHp > 0 ? float(value) / float(maxHp) : 0.0f);
}
