#pragma once
#include <glm/vec3.hpp>

#include "Engine/Core/Component.h"
#include "Engine/Core/Reflection.h"
#include "Engine/UI/EventHandlers.h"
#include "Engine/UI/RectTransform.h"

// Press feedback for a plain button: it shrinks while pressed, springs back and plays the click
// sound. The button's own click listeners are the template's business.
class ButtonScale : public Engine::Component,
                    public Engine::IPointerClickHandler,
                    public Engine::IPointerDownHandler,
                    public Engine::IPointerUpHandler {
public:
    // Whose scale is restored when the button is disabled; the button's own rectangle when empty.
    Engine::Ref<Engine::RectTransform> tweenTarget;
    glm::vec3 down{0.95f, 0.95f, 0.95f};
    float duration = 0.15f;
    // The rest scale, read from the target when the button starts.
    glm::vec3 mScale{1.0f, 1.0f, 1.0f};

    void OnPointerClick(Engine::PointerEventData& data) override;
    void OnPointerDown(Engine::PointerEventData& data) override;
    void OnPointerUp(Engine::PointerEventData& data) override;

    static void DeclareFields(Engine::FieldList<ButtonScale>& f) {
        f.Add("tweenTarget", &ButtonScale::tweenTarget).Add("down", &ButtonScale::down).Add("duration", &ButtonScale::duration);
    }

protected:
    void Start() override {
        if (!_targetTaken) TakeTarget();
    }
    // A button hidden in the middle of a press comes back at rest size.
    void OnDisable() override;

private:
    void TakeTarget();
    void Scale(glm::vec3 to);
    Engine::Transform& Target() const;

    bool _targetTaken = false;
};
