#pragma once
#include "Battle/Core/ObjectRef.h"
#include "Engine/Core/Component.h"

// A HUD widget listing a fighter's buffs, rebuilt from the fighter every frame.
class BuffListUI : public Engine::Component {
public:
    Battle::ObjectRef playerObject;
};
