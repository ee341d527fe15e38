#pragma once
#include "Battle/Core/ObjectRef.h"
#include "Engine/Core/Component.h"

// A HUD widget showing a fighter's health, stance or power, read from the fighter every frame.
class PlayerStateListener : public Engine::Component {
public:
    Battle::ObjectRef playerObject;
};
