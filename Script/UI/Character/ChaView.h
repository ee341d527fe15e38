#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Core/Reflection.h"

// Marks the fighter's portrait area of the character page; it has no behaviour of its own.
class ChaView : public Engine::Component {
public:
    static void DeclareFields(Engine::FieldList<ChaView>&) {}
};
