#pragma once
#include "Battle/Core/SceneObject.h"

// A HUD widget listing a fighter's buffs, rebuilt from the fighter every frame.
class BuffListUI : public Battle::SceneObject {
public:
    using SceneObject::SceneObject;
    Battle::ObjectRef playerObject;
};
