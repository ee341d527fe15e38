/*
 * Places templates in the scene, delays calls and converts or rotates points. The blocking and the
 * asynchronous creation differ only in how they load the template; both then hand it to Place,
 * which instantiates, turns and parents it. Delayed calls run as a free coroutine on the engine's
 * scheduler.
 */
#include "Script/Core/Utility.h"

#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <glm/trigonometric.hpp>
#include <stdexcept>

#include "Engine/Core/Instantiate.h"
#include "Engine/Core/Scheduler.h"
#include "Engine/Render/Camera.h"
#include "Engine/Resources/Resources.h"
#include "Script/Core/ExtensionsResources.h"

namespace GameUtility {

Engine::SystemRandom& Utility::random() {
    static Engine::SystemRandom generator;
    return generator;
}

namespace {

// Turning comes before parenting, so the angle is not applied relative to the parent's own
// rotation. The path is used only for the error text.
Engine::Ref<Engine::GameObject> Place(const Engine::GameObject* original, const std::string& path, Engine::Transform* parent,
                                      glm::vec3 position, float rotation) {
    if (!original) throw std::runtime_error("no template at \"Prefabs/" + path + "\"");
    // glm::quat takes w first, so this is the identity rotation.
    Engine::Ref<Engine::GameObject> made = Engine::Instantiate(*original, position, glm::quat(1, 0, 0, 0));
    Engine::Transform& transform = made->GetTransform();
    // Multiplying on the right applies the turn in the object's own axes rather than its parent's.
    if (rotation != 0)
        transform.SetLocalRotation(transform.LocalRotation() * glm::angleAxis(glm::radians(rotation), glm::vec3(0, 1, 0)));
    if (parent) transform.SetParent(parent, true);
    return made;
}

// Both parameters are taken by value, so the action lives in the coroutine and survives the wait
// after the caller has returned.
Engine::Routine CallAfter(float seconds, std::function<void()> action) {
    auto wait = Engine::WaitRealSeconds(seconds);
    co_await wait;
    // Calling an empty std::function would throw std::bad_function_call, so an empty action is
    // skipped.
    if (action) action();
}

} // namespace

Engine::Ref<Engine::GameObject> Utility::CreateFromTemplate(const std::string& path, Engine::Transform* parent,
                                                           glm::vec3 position, float rotation) {
    return Place(Engine::Resources::Load<Engine::GameObject>("Prefabs/" + path).Get(), path, parent, position, rotation);
}

Engine::Task<Engine::Ref<Engine::GameObject>> Utility::CreateFromTemplateAsync(std::string path, Engine::Transform* parent,
                                                                                glm::vec3 position, float rotation) {
    // Taken before the wait, because the raw pointer alone could not tell afterwards whether the
    // parent still exists.
    Engine::Ref<Engine::Transform> parentRef(parent);
    auto loading = ExtensionsResources::LoadResourcesAsync<Engine::GameObject>("Prefabs/" + path);
    Engine::Ref<Engine::GameObject> original = co_await loading;
    // The parent may be gone by the time the template arrives.
    if (parent && !parentRef) throw std::runtime_error("the parent of \"Prefabs/" + path + "\" is gone");
    co_return Place(original.Get(), path, parentRef.Get(), position, rotation);
}

void Utility::Timeout(float interval, std::function<void()> action) {
    // The wait counts in seconds: an interval of 1500 becomes 1.5.
    Engine::Scheduler::StartFree(CallAfter(interval / 1000.0f, std::move(action)));
}

glm::vec2 Utility::ConvertTransformToScreenPoint(const Engine::Transform& transform1) {
    Engine::Camera* camera = Engine::Camera::Main();
    if (!camera) throw std::runtime_error("no main camera");
    // Only x and y are returned; the third component is dropped.
    glm::vec3 screen = camera->WorldToScreenPoint(transform1.Position());
    return {screen.x, screen.y};
}

glm::vec3 Utility::ConvertTransformToTransformSpaceAR(const Engine::Transform& transform1, const Engine::Transform& transform2) {
    return transform2.InverseTransformPoint(transform1.TransformPoint(transform1.LocalPosition()));
}

// Moves the centre to the origin, turns there and moves back: (2, 0, 0) about (1, 0, 0) by 90
// degrees goes through (1, 0, 0) and (0, 1, 0) to (1, 1, 0).
glm::vec3 Utility::RotatePoint(glm::vec3 vector, glm::vec3 center, float angle) {
    glm::vec3 d = vector - center;
    glm::vec3 r = RotateZ(d, glm::radians(angle));
    return {center.x + r.x, center.y + r.y, r.z};
}

glm::vec3 Utility::RotateZ(glm::vec3 v, float angle) {
    // Takes radians, unlike RotatePoint, which converts first. Positive angles turn x towards y.
    float c = std::cos(angle), s = std::sin(angle);
    return {c * v.x - s * v.y, c * v.y + s * v.x, v.z};
}

} // namespace GameUtility
