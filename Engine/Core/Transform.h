#pragma once
#include "Engine/Core/Component.h"

#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <string_view>
#include <vector>

namespace Engine {

template <typename T> class FieldList;

// Placement of a game object: local position, Euler rotation and scale under an ordered parent.
class Transform : public Component {
public:
    static void DeclareFields(FieldList<Transform>& fields);

    const glm::vec3& LocalPosition() const { return _localPosition; }
    void SetLocalPosition(const glm::vec3& position) {
        _localPosition = position;
        _movedByCode = true;
        MarkMoved();
    }
    // Whether code has ever moved this transform; loading and copying its fields do not count.
    bool MovedByCode() const { return _movedByCode; }
    const glm::vec3& LocalEulerAngles() const { return _localEulerAngles; }
    void SetLocalEulerAngles(const glm::vec3& degrees) {
        _localEulerAngles = degrees;
        MarkMoved();
    }
    const glm::vec3& LocalScale() const { return _localScale; }
    void SetLocalScale(const glm::vec3& scale) {
        _localScale = scale;
        MarkMoved();
    }
    glm::quat LocalRotation() const;
    void SetLocalRotation(const glm::quat& rotation);

    glm::vec3 Position() const;
    void SetPosition(const glm::vec3& position);
    glm::quat Rotation() const;
    void SetRotation(const glm::quat& rotation);
    glm::vec3 EulerAngles() const;
    void SetEulerAngles(const glm::vec3& degrees);
    // Product of the scales up the chain (exact while rotations keep axes aligned).
    glm::vec3 LossyScale() const;

    const glm::mat4& LocalToWorldMatrix() const {
        if (_placementStale) UpdateWorldPlacement();
        return _localToWorld;
    }
    glm::mat4 WorldToLocalMatrix() const;
    glm::vec3 TransformPoint(const glm::vec3& localPoint) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& worldPoint) const;
    glm::vec3 TransformDirection(const glm::vec3& localDirection) const;
    glm::vec3 Up() const { return TransformDirection({0, 1, 0}); }
    glm::vec3 Right() const { return TransformDirection({1, 0, 0}); }

    Transform* Parent() const { return _parent; }
    // Keeps the world placement when worldPositionStays, else keeps the local values.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform& Root();
    bool IsChildOf(const Transform& ancestor) const;

    int ChildCount() const { return int(Children().size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& Children() const {
        if (_vacantSlots) CloseUpChildren();
        return _children;
    }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // Direct child by name, or a descendant by slash path ("power/text"); null when absent.
    Transform* Find(std::string_view path) const;

    void FieldsWritten() override { MarkMoved(); }
    // Counts every change of any transform's parent, so layouts kept from before can tell.
    static unsigned long long ParentChanges() { return _parentChanges; }

private:
    friend class GameObject;
    friend class World;
    void DetachFromParent();
    // The world placement is kept and recomputed only after a change here or above. A stale
    // transform has only stale descendants, so marking stops at one already stale.
    void MarkMoved() {
        if (_placementStale) return;
        _placementStale = true;
        for (Transform* child : _children)
            if (child) child->MarkMoved();
    }
    void UpdateWorldPlacement() const;
    void AddChild(Transform* child);
    // A leaving child empties the slot it knows it holds; the slots are closed up, in order, when
    // the children are next read or half are empty. Many labels leaving one canvas in a frame so
    // cost one pass over it, not a search and a shift each.
    void VacateSlot(std::size_t slot);
    void CloseUpChildren() const;

    mutable glm::mat4 _localToWorld{1.0f};
    mutable glm::quat _worldRotation{1.0f, 0.0f, 0.0f, 0.0f};
    // Worked out from the world placement on first use after it changes.
    mutable bool _inverseKnown = false;
    mutable bool _eulerKnown = false;
    mutable glm::mat4 _worldToLocal{1.0f};
    mutable glm::vec3 _worldEuler{0.0f};
    // May hold empty slots (null) until closed up; read it through Children(). The list, its count
    // of empty slots and this transform's own slot share a cache line: removing an object reads all
    // three.
    mutable std::vector<Transform*> _children;
    mutable std::uint32_t _vacantSlots = 0;
    // This transform's index in its parent's _children.
    std::uint32_t _siblingSlot = 0;
    glm::vec3 _localEulerAngles{0.0f};
    glm::vec3 _localScale{1.0f};
    // Last, starting a cache line that a subclass's own moving fields fill: what moving an element
    // every frame reads and writes, so each of thousands of floating labels moving each step
    // touches one line of its transform.
    alignas(ObjectMemory::kLine) Transform* _parent = nullptr;
    glm::vec3 _localPosition{0.0f};
    bool _movedByCode = false;
    mutable bool _placementStale = true;
    static inline unsigned long long _parentChanges = 0;
};

} // namespace Engine
