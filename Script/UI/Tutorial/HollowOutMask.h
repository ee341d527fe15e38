#pragma once
#include <glm/vec3.hpp>

#include "Engine/UI/Graphic.h"
#include "Engine/UI/RectTransform.h"

// Dims its rectangle in its colour except for a rectangular hole around a target; hit testing
// stays that of the whole rectangle (the hole is only drawn).
class HollowOutMask : public Engine::Graphic {
public:
    // A hole given from outside, in the overlay's local space; while its minimum corner is zero the
    // hole is measured from the target instead, once.
    Engine::Bounds bounds;

    void SetTarget(Engine::RectTransform* target);
    void SetBouds(Engine::RectTransform* target, const Engine::Bounds& hole);

    glm::vec3 TargetMin() const { return _targetMin; }
    glm::vec3 TargetMax() const { return _targetMax; }

    static void DeclareFields(Engine::FieldList<HollowOutMask>& f);

protected:
    void Awake() override;
    void Update() override;
    void OnPopulateMesh(Engine::Mesh& mesh) override;

private:
    void _RefreshView();
    void _SetTarget(const glm::vec3& min, const glm::vec3& max);

    Engine::Ref<Engine::RectTransform> _target;
    glm::vec3 _targetMin{0.0f};
    glm::vec3 _targetMax{0.0f};
    bool _canRefresh = true;
    Engine::RectTransform* _cacheTrans = nullptr;
};
