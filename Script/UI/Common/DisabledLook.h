#pragma once
#include <utility>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Reflection.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/Selectable.h"

// Dims the labels and marks of a locked control, which its own disabled tint leaves bright, and
// gives them back exactly when the control opens again.
class DisabledLook : public Engine::Component {
public:
    // The share of their own opacity the parts keep while locked.
    static constexpr float DimmedAlpha = 0.35f;

    void SetLocked(bool locked);
    bool IsLocked() const { return _locked; }
    // Locks or unlocks the control and its look, adding the look on first use.
    static void Apply(Engine::Selectable& control, bool locked);

    static void DeclareFields(Engine::FieldList<DisabledLook>&) {}

private:
    bool _locked = false;
    std::vector<std::pair<Engine::Ref<Engine::Graphic>, float>> _dimmed;
};
