/*
 * Drives a cut-out in an image's material that closes in on a target. SetTarget calls RefreshMask,
 * which computes the target's centre and half extents in canvas space and widens the current
 * extents toward the canvas corners; Update then eases them to the target's and writes the changes
 * to the material. This object has to sit directly under the canvas object, as only the parent is
 * searched.
 */
#include "Script/UI/Tutorial/RectGuidanceController.h"

#include <glm/geometric.hpp>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Math/Smoothing.h"
#include "Engine/UI/Image.h"

ENGINE_REGISTER_TYPE(RectGuidanceController)

void RectGuidanceController::SetTarget(Engine::RectTransform* newTarget) {
    target = Engine::Ref<Engine::RectTransform>(newTarget);
    RefreshMask();
}

glm::vec2 RectGuidanceController::WorldToCanvasPos(const Engine::Canvas& onCanvas, const glm::vec3& world) {
    const Engine::Transform& space = onCanvas.GetTransform();
    if (auto* rect = dynamic_cast<const Engine::RectTransform*>(&space)) rect->UpdatePlacementChain();
    return glm::vec2(space.InverseTransformPoint(world));
}

void RectGuidanceController::RefreshMask() {
    Engine::Transform* parent = GetTransform().Parent();
    canvas = parent ? parent->GetGameObject().GetComponent<Engine::Canvas>() : Engine::Ref<Engine::Canvas>();
    if (!canvas || !target) return;
    _corners = target->WorldCorners();
    const glm::vec2 c0 = WorldToCanvasPos(*canvas, _corners[0]);
    // Corner 0 to 3 gives the width and 0 to 1 the height, each halved: a target of 200 by 80
    // gives 100 and 40.
    _targetOffsetX = glm::distance(c0, WorldToCanvasPos(*canvas, _corners[3])) * 0.5f;
    _targetOffsetY = glm::distance(c0, WorldToCanvasPos(*canvas, _corners[1])) * 0.5f;
    const glm::vec3 middle(_corners[0].x + (_corners[3].x - _corners[0].x) * 0.5f,
                           _corners[0].y + (_corners[1].y - _corners[0].y) * 0.5f, 0.0f);
    const glm::vec2 centre = WorldToCanvasPos(*canvas, middle);
    Engine::Ref<Engine::Image> image = GetGameObject().GetComponent<Engine::Image>();
    if (!image) return;
    // An image without a material of its own gets one, as the cut-out needs its own properties.
    if (!image->material) image->material = std::make_shared<Engine::Material>();
    _material = image->material;
    _material->SetVector("_Center", glm::vec4(centre, 0.0f, 0.0f));
    if (auto* rect = dynamic_cast<Engine::RectTransform*>(&canvas->GetTransform())) {
        _corners = rect->WorldCorners();
        for (int k = 0; k < 4; ++k) {
            const float d = glm::distance(WorldToCanvasPos(*canvas, _corners[k]), centre);
            // Corners 0 and 2 feed X, 1 and 3 feed Y, and the larger distance wins. On a 1920 by
            // 1080 canvas with the target in the middle, each corner is about 1101 away, so both
            // extents start at least that wide.
            float& offset = k % 2 == 0 ? _currentOffsetX : _currentOffsetY;
            if (d > offset) offset = d;
        }
    }
    _material->SetFloat("_SliderX", _currentOffsetX);
    _material->SetFloat("_SliderY", _currentOffsetY);
}

void RectGuidanceController::Update() {
    Shrink(_currentOffsetX, _targetOffsetX, _shrinkVelocityX, "_SliderX");
    Shrink(_currentOffsetY, _targetOffsetY, _shrinkVelocityY, "_SliderY");
}

void RectGuidanceController::Shrink(float& current, float goal, float& velocity, const char* property) {
    // The velocity carries over from frame to frame, so each axis needs its own.
    const float next = Engine::Smoothing::SmoothDamp(current, goal, velocity, _shrinkTime, Engine::Time::deltaTime());
    if (Engine::Smoothing::Approximately(current, next)) return;
    current = next;
    if (_material) _material->SetFloat(property, current);
}
