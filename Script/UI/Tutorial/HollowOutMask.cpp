/*
 * Draws a coloured rectangle with a rectangular hole. SetTarget and SetBouds choose the hole,
 * _RefreshView turns it into two corners in local space, and _SetTarget marks the graphic dirty
 * when they moved, so that OnPopulateMesh builds the mesh from them. Two zero corners stand for no
 * hole, and the plain graphic is drawn then.
 */
#include "Script/UI/Tutorial/HollowOutMask.h"

#include <glm/geometric.hpp>

#include "Engine/Core/Reflection.h"

ENGINE_REGISTER_TYPE(HollowOutMask)

namespace {
bool SamePoint(const glm::vec3& a, const glm::vec3& b) {
    const glm::vec3 d = a - b;
    // Compares squared lengths: 1e-10 means that points closer than 0.00001 count as equal.
    return glm::dot(d, d) < 1e-10f;
}
} // namespace

void HollowOutMask::DeclareFields(Engine::FieldList<HollowOutMask>& f) { Graphic::DeclareFields(f); }

void HollowOutMask::Awake() { _cacheTrans = &GetRectTransform(); }

void HollowOutMask::Update() {
    _canRefresh = true;
    _RefreshView();
}

void HollowOutMask::SetTarget(Engine::RectTransform* target) {
    _canRefresh = true;
    _target = Engine::Ref<Engine::RectTransform>(target);
    _RefreshView();
}

void HollowOutMask::SetBouds(Engine::RectTransform* target, const Engine::Bounds& hole) {
    // Set before SetTarget, which refreshes at once and would otherwise work with the old bounds.
    bounds = hole;
    SetTarget(target);
}

void HollowOutMask::_RefreshView() {
    if (!_canRefresh) return;
    _canRefresh = false;
    if (!_target) {
        _SetTarget(glm::vec3(0.0f), glm::vec3(0.0f));
        SetAllDirty();
        return;
    }
    if (!_cacheTrans) _cacheTrans = &GetRectTransform();
    // Measured once: the hole stays where the target was when it was measured.
    if (SamePoint(bounds.Min(), glm::vec3(0.0f))) bounds = Engine::RectTransform::RelativeBounds(*_cacheTrans, *_target);
    _SetTarget(bounds.Min(), bounds.Max());
}

void HollowOutMask::_SetTarget(const glm::vec3& min, const glm::vec3& max) {
    // With a target, Update leads here each frame, so unchanged corners must not trigger a
    // rebuild.
    if (SamePoint(min, _targetMin) && SamePoint(max, _targetMax)) return;
    _targetMin = min;
    _targetMax = max;
    SetAllDirty();
}

void HollowOutMask::OnPopulateMesh(Engine::Mesh& mesh) {
    const glm::vec3 zero(0.0f);
    if (SamePoint(_targetMin, zero) && SamePoint(_targetMax, zero)) {
        Graphic::OnPopulateMesh(mesh);
        return;
    }
    mesh.Clear();
    const Engine::RectTransform& rect = GetRectTransform();
    const glm::vec2 pivot = rect.Pivot(), size = rect.GetRect().Size();
    // Edges relative to the pivot: a width of 200 with pivot 0.25 runs from -50 to 150.
    const float left = -pivot.x * size.x, right = (1.0f - pivot.x) * size.x;
    const float bottom = -pivot.y * size.y, top = (1.0f - pivot.y) * size.y;
    const glm::vec4 c = color.ToVec4();
    const glm::vec2 corners[8] = {
        {left, top}, {right, top}, {right, bottom}, {left, bottom},
        {_targetMin.x, _targetMax.y}, {_targetMax.x, _targetMax.y}, {_targetMax.x, _targetMin.y}, {_targetMin.x, _targetMin.y},
    };
    for (const glm::vec2& corner : corners) mesh.vertices.push_back({corner, c, {0.0f, 0.0f}});
    // Corners 0 to 3 are the outer ones, 4 to 7 the hole's, both clockwise from top left. Two
    // triangles fill each side, and none lies inside 4-5-6-7, which leaves the hole open.
    const int triangles[8][3] = {{4, 0, 1}, {4, 1, 5}, {5, 1, 2}, {5, 2, 6}, {6, 2, 3}, {6, 3, 7}, {7, 3, 0}, {7, 0, 4}};
    for (const auto& t : triangles) mesh.AddTriangle(t[0], t[1], t[2]);
}
