#pragma once
#include <array>
#include <memory>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "Engine/Core/Component.h"
#include "Engine/Core/Reflection.h"
#include "Engine/Render/Material.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransform.h"

// Tells the material of its image where a target's centre is and how far the cut-out around it
// reaches ("_Center", "_SliderX", "_SliderY" in the parent canvas's space), and shrinks the
// cut-out from the whole canvas onto the target.
class RectGuidanceController : public Engine::Component {
public:
    Engine::Ref<Engine::Canvas> canvas;
    Engine::Ref<Engine::RectTransform> target;

    void SetTarget(Engine::RectTransform* newTarget);
    void RefreshMask();
    static glm::vec2 WorldToCanvasPos(const Engine::Canvas& onCanvas, const glm::vec3& world);

    float CurrentOffsetX() const { return _currentOffsetX; }
    float CurrentOffsetY() const { return _currentOffsetY; }

    static void DeclareFields(Engine::FieldList<RectGuidanceController>& f) {
        f.Add("target", &RectGuidanceController::target).Add("_shrinkTime", &RectGuidanceController::_shrinkTime);
    }

protected:
    void Update() override;

private:
    // Moves one half extent toward its target; writes the material only when it changed.
    void Shrink(float& current, float goal, float& velocity, const char* property);

    std::array<glm::vec3, 4> _corners{};
    float _targetOffsetX = 0.0f;
    float _targetOffsetY = 0.0f;
    std::shared_ptr<Engine::Material> _material;
    float _currentOffsetX = 0.0f;
    float _currentOffsetY = 0.0f;
    float _shrinkTime = 0.25f;
    float _shrinkVelocityX = 0.0f;
    float _shrinkVelocityY = 0.0f;
};
