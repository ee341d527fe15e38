#pragma once
#include "Battle/Core/SceneObject.h"

// A HUD widget showing a fighter's health, stance or power, read from the fighter every frame.
class PlayerStateListener : public Battle::SceneObject {
public:
    using SceneObject::SceneObject;
    Battle::ObjectRef playerObject;
};
