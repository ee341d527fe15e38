#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Core/Reflection.h"

// Binds the button on its object to Close of the panel it sits in, since templates carry no listeners.
class PanelCloseButton : public Engine::Component {
public:
    void Close();

    static void DeclareFields(Engine::FieldList<PanelCloseButton>&) {}

protected:
    void Awake() override;
};
