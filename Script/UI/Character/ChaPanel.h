#pragma once
#include "Engine/Core/Reflection.h"
#include "Script/UI/UIBase.h"

// The character page of the main menu; its template holds the property list and the equipment lists.
class ChaPanel : public Manager::UIBase {
public:
    static void DeclareFields(Engine::FieldList<ChaPanel>&) {}
};
