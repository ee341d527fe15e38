#pragma once
#include "Engine/Core/Reflection.h"
#include "Script/UI/UIBase.h"

// A dialogue popup kept for the designers; nothing opens it yet.
class DialoguePanel : public Manager::UIBase {
public:
    static void DeclareFields(Engine::FieldList<DialoguePanel>&) {}
};
