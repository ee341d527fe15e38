#include "Script/UI/Hud/SyncTransform.h"
#include "Engine/Core/World.h"
#include "Engine/Platform/Audience.h"

ENGINE_REGISTER_TYPE(SyncTransform)

void SyncTransform::Target(Engine::Transform* followed) {
    target = followed;
    _hasTarget = followed != nullptr;
    Follow();
}

void SyncTransform::Follow() {
    if (!_hasTarget) return;
    if (!target) {
        // The root stays where it is when its fighter goes.
        _hasTarget = false;
        Engine::Destroy(Engine::Ref<SyncTransform>(this));
        return;
    }
    Engine::Transform& own = GetTransform();
    glm::vec3 position = own.Position();
    const glm::vec3 followed = target->Position();
    if (syncx) position.x = followed.x;
    if (syncy) position.y = followed.y + offset.y;
    if (syncz) position.z = followed.z;
    own.SetPosition(position);
}

void SyncTransform::Update() {
    // Unwatched, the display stays put but still goes once its fighter has gone.
    if (Engine::Audience::Present() || (_hasTarget && !target)) Follow();
}
