/*
 * Stores a placement relative to the parent as position, Euler angles and scale, and derives the
 * world matrix and rotation from the parent chain. World setters convert their value into the
 * parent's space, so the local fields remain the source and the cached world values can be rebuilt
 * from them. Children occupy numbered slots; a child that leaves puts a null in its slot, and
 * CloseUpChildren later removes the gaps. A transform without a parent is registered as a scene
 * root through World, and SetParent moves it between the two arrangements.
 */
#include "Engine/Core/Transform.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Reflection.h"
#include "Engine/Core/World.h"
#include "Engine/Math/Rotation.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

namespace Engine {

ENGINE_REGISTER_TYPE_AS(Transform, "Transform")

void Transform::DeclareFields(FieldList<Transform>& fields) {
    fields.Add("localPosition", &Transform::_localPosition)
        .Add("localEulerAngles", &Transform::_localEulerAngles)
        .Add("localScale", &Transform::_localScale);
}

glm::quat Transform::LocalRotation() const { return Rotation::FromEuler(_localEulerAngles); }

void Transform::SetLocalRotation(const glm::quat& rotation) {
    // The angles are what is stored, so LocalRotation rebuilds a quaternion from them and does not
    // return the one given here.
    _localEulerAngles = Rotation::ToEuler(rotation);
    MarkMoved();
}

void Transform::UpdateWorldPlacement() const {
    // The same products as computing the chain afresh, so the numbers do not change.
    const glm::quat localRotation = LocalRotation();
    // Applied from right to left: scale, rotate, then translate. With scale 2, no rotation and
    // position (5,0,0), the local point (1,0,0) lands at (7,0,0).
    glm::mat4 local = glm::translate(glm::mat4(1.0f), _localPosition) * glm::mat4_cast(localRotation) *
                      glm::scale(glm::mat4(1.0f), _localScale);
    // Asking the parent brings its own placement up to date first, so the work climbs as far as
    // needed.
    _localToWorld = _parent ? _parent->LocalToWorldMatrix() * local : local;
    _worldRotation = _parent ? _parent->Rotation() * localRotation : localRotation;
    _placementStale = false;
    // The inverse and the Euler angles were derived from the old placement and are worked out
    // again when next asked for.
    _inverseKnown = false;
    _eulerKnown = false;
}

glm::mat4 Transform::WorldToLocalMatrix() const {
    const glm::mat4& toWorld = LocalToWorldMatrix();
    if (!_inverseKnown) {
        _worldToLocal = glm::inverse(toWorld);
        _inverseKnown = true;
    }
    return _worldToLocal;
}

// A transform's own rotation and scale do not move its origin, so the parent's matrix is enough
// and its own need not be rebuilt.
glm::vec3 Transform::Position() const {
    return _parent ? glm::vec3(_parent->LocalToWorldMatrix() * glm::vec4(_localPosition, 1.0f)) : _localPosition;
}

void Transform::SetPosition(const glm::vec3& position) {
    _movedByCode = true;
    // With an unrotated parent at (10,0,0) of scale 2, the world position (14,0,0) becomes local
    // (2,0,0).
    _localPosition = _parent ? glm::vec3(_parent->WorldToLocalMatrix() * glm::vec4(position, 1.0f)) : position;
    MarkMoved();
}

glm::quat Transform::Rotation() const {
    if (_placementStale) UpdateWorldPlacement();
    return _worldRotation;
}

void Transform::SetRotation(const glm::quat& rotation) {
    // Removes the parent's rotation from the left, so that parent times local gives back the
    // requested rotation.
    SetLocalRotation(_parent ? glm::inverse(_parent->Rotation()) * rotation : rotation);
}

glm::vec3 Transform::EulerAngles() const {
    // Must come before the flag test: refreshing a stale placement clears _eulerKnown, and testing
    // first could return old angles.
    const glm::quat rotation = Rotation();
    if (!_eulerKnown) {
        _worldEuler = Rotation::ToEuler(rotation);
        _eulerKnown = true;
    }
    return _worldEuler;
}

void Transform::SetEulerAngles(const glm::vec3& degrees) { SetRotation(Rotation::FromEuler(degrees)); }

// Multiplies scales component by component and ignores rotation, so it is approximate when a
// rotated child sits under an unevenly scaled parent.
glm::vec3 Transform::LossyScale() const { return _parent ? _parent->LossyScale() * _localScale : _localScale; }

glm::vec3 Transform::TransformPoint(const glm::vec3& localPoint) const {
    return glm::vec3(LocalToWorldMatrix() * glm::vec4(localPoint, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& worldPoint) const {
    return glm::vec3(WorldToLocalMatrix() * glm::vec4(worldPoint, 1.0f));
}

glm::vec3 Transform::TransformDirection(const glm::vec3& localDirection) const { return Rotation() * localDirection; }

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == _parent) return;
    GameObject& self = GetGameObject();
    if (self.IsDestroyed()) return;
    // A parent inside this transform's own subtree would close a loop, and walks up the chain such
    // as Root would not end.
    if (parent && (parent->GetGameObject().IsDestroyed() || parent == this || parent->IsChildOf(*this))) {
        Log::Error("SetParent refused for '" + self.Name() + "': the new parent is destroyed or inside it");
        return;
    }
    // Worked out only when kept: it costs the chain's matrices.
    const glm::vec3 worldPosition = worldPositionStays ? Position() : glm::vec3(0.0f);
    const glm::quat worldRotation = worldPositionStays ? Rotation() : glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    const glm::vec3 worldScale = worldPositionStays ? LossyScale() : glm::vec3(1.0f);
    // Also chosen before detaching. An object that loses its parent stays in its current scene as
    // a root.
    Scene* scene = parent ? parent->GetGameObject().GetScene() : self.GetScene();

    DetachFromParent();
    if (parent) {
        _parent = parent;
        parent->AddChild(this);
        World::MoveToScene(self, scene);
    } else {
        World::AttachRoot(self, scene);
    }
    if (worldPositionStays) {
        // The new parent is already set, so these setters convert into its space.
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        glm::vec3 parentScale = _parent ? _parent->LossyScale() : glm::vec3(1.0f);
        // A world scale of 6 under a parent scale of 2 gives local 3. Where the parent's scale is
        // 0 no division is possible, and the world scale is stored directly.
        _localScale = glm::vec3(parentScale.x != 0 ? worldScale.x / parentScale.x : worldScale.x,
                                parentScale.y != 0 ? worldScale.y / parentScale.y : worldScale.y,
                                parentScale.z != 0 ? worldScale.z / parentScale.z : worldScale.z);
    }
    MarkMoved();
    World::RefreshActive(self);
}

void Transform::DetachFromParent() {
    MarkMoved();
    ++_parentChanges;
    if (_parent) {
        _parent->VacateSlot(_siblingSlot);
        _parent = nullptr;
    } else {
        World::DetachRoot(GetGameObject());
    }
}

// Fills in the list and slot but not the child's _parent, which SetParent sets just before.
void Transform::AddChild(Transform* child) {
    ++_parentChanges;
    child->_siblingSlot = std::uint32_t(_children.size());
    _children.push_back(child);
}

// Leaving a null keeps the other children's slot numbers correct, so they need no renumbering on
// each removal. Gaps are closed when they exceed half: with 10 slots, the sixth vacancy triggers
// it.
void Transform::VacateSlot(std::size_t slot) {
    _children[slot] = nullptr;
    ++_vacantSlots;
    if (_vacantSlots * 2 > _children.size()) CloseUpChildren();
}

// Keeps the children's order and renumbers them, so that slot and sibling index agree again.
void Transform::CloseUpChildren() const {
    std::erase(_children, nullptr);
    for (std::size_t i = 0; i < _children.size(); ++i) _children[i]->_siblingSlot = std::uint32_t(i);
    _vacantSlots = 0;
}

Transform& Transform::Root() {
    Transform* node = this;
    while (node->_parent) node = node->_parent;
    return *node;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* node = this; node; node = node->_parent)
        if (node == &ancestor) return true;
    return false;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= ChildCount()) return nullptr;
    return _children[std::size_t(index)];
}

int Transform::GetSiblingIndex() const {
    // A root reports 0 whatever its place among the scene's roots.
    if (!_parent) return 0;
    _parent->Children();  // closes up the slots, so this one's is its index
    return int(_siblingSlot);
}

void Transform::SetSiblingIndex(int index) {
    if (!_parent) return;
    // This call also closes the gaps, so the erase and insert below work on true indexes.
    const std::size_t from = std::size_t(GetSiblingIndex());
    auto& siblings = _parent->_children;
    siblings.erase(siblings.begin() + std::ptrdiff_t(from));
    // Clamped against the list without this child. Moving A to 2 in A, B, C, D leaves B, C, D and
    // then gives B, C, A, D.
    const auto to = std::size_t(std::clamp(index, 0, int(siblings.size())));
    siblings.insert(siblings.begin() + std::ptrdiff_t(to), this);
    // Positions outside the range between the old and new index have not shifted.
    for (std::size_t i = std::min(from, to); i <= std::max(from, to); ++i) siblings[i]->_siblingSlot = std::uint32_t(i);
}

void Transform::SetAsLastSibling() {
    // One past the last valid index, which SetSiblingIndex clamps to the end.
    if (_parent) SetSiblingIndex(_parent->ChildCount());
}

// Follows one path segment per level, so "Arm/Hand" looks for Arm among the children and then Hand
// among Arm's. An empty path returns this transform. The first child with a matching name is taken
// without going back: if its subtree lacks the rest, the result is null even when a later sibling
// of the same name has it.
Transform* Transform::Find(std::string_view path) const {
    const Transform* node = this;
    while (node && !path.empty()) {
        std::size_t slash = path.find('/');
        std::string_view name = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        const Transform* next = nullptr;
        for (Transform* child : node->Children())
            if (child->GetGameObject().Name() == name) {
                next = child;
                break;
            }
        node = next;
    }
    return const_cast<Transform*>(node);
}

} // namespace Engine
