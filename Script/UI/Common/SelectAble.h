#pragma once
#include <stdexcept>
#include <string>

#include <glm/vec3.hpp>

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Reflection.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/EventHandlers.h"
#include "Script/UI/Common/PressFeedback.h"

// Base of list cells that shrink while pressed, play the click sound and report their item when
// clicked; a direct child "selected" shows whether the cell is selected. T is the class of the
// cell (class EquipItem : public SelectAble<EquipItem>); events and the item travel as T*.
template <typename T>
class SelectAble : public Engine::Component,
                   public Engine::IPointerDownHandler,
                   public Engine::IPointerUpHandler,
                   public Engine::IPointerClickHandler {
public:
    glm::vec3 down{0.95f, 0.95f, 0.95f};
    float duration = 0.15f;
    // Raised by a click with the cell's item.
    Engine::Event<T*> OnSelected;
    Engine::Event<T*> OnEdit;

    // The direct child named "selected", or null.
    Engine::Transform* selectedNode() const {
        for (Engine::Transform* child : GetTransform().Children())
            if (child->GetGameObject().Name() == "selected") return child;
        return nullptr;
    }
    // Whether the "selected" child shows; a cell without one is a template fault and throws.
    bool selected() const {
        Engine::Transform* node = selectedNode();
        if (!node) throw std::runtime_error("cell '" + GetGameObject().Name() + "' has no \"selected\" child");
        return node->GetGameObject().ActiveInHierarchy();
    }
    virtual void Select(bool isSelected) {
        if (Engine::Transform* node = selectedNode()) node->GetGameObject().SetActive(isSelected);
    }
    void Toggle() { Select(!selected()); }

    void OnPointerDown(Engine::PointerEventData&) final { PressFeedback::ScaleTo(*this, GetTransform(), down, duration); }
    void OnPointerUp(Engine::PointerEventData&) final {
        PressFeedback::ScaleTo(*this, GetTransform(), glm::vec3(1.0f), duration);
    }
    void OnPointerClick(Engine::PointerEventData&) final {
        PressFeedback::PlayClick();
        OnSelect(info());
    }

    static void DeclareFields(Engine::FieldList<SelectAble>& f) {
        f.Add("down", &SelectAble::down).Add("duration", &SelectAble::duration);
    }

protected:
    virtual T* info() const { return _info; }
    virtual void info(T* value) { _info = value; }
    virtual void OnSelect(T* view) {
        if (!OnSelected.Empty()) OnSelected.Invoke(view);
    }
    virtual void OnEditMode(T* view) {
        if (!OnEdit.Empty()) OnEdit.Invoke(view);
    }
    // Run when the cell is disabled, after it was put back at rest size; empty here.
    virtual void OnDisabled() {}

    // A cell hidden in the middle of a press comes back at rest size.
    void OnDisable() final {
        PressFeedback::StopScale(*this);
        GetTransform().SetLocalScale(glm::vec3(1.0f));
        OnDisabled();
    }

    T* _info = nullptr;
};
