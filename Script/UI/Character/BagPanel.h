#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Core/Reflection.h"

// Marks the bag area of the character page; the bag list itself does the work.
class BagPanel : public Engine::Component {
public:
    static void DeclareFields(Engine::FieldList<BagPanel>&) {}
};
