#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Core/Reflection.h"
#include "Engine/UI/Text.h"

// The shield counter: the shield's stack as a number.
class ChaDefValue : public Engine::Component {
public:
    Engine::Ref<Engine::Text> text;

    void UpdateValue(int value);

    static void DeclareFields(Engine::FieldList<ChaDefValue>& f) { f.Add("text", &ChaDefValue::text); }
};
