#pragma once
#include <glm/vec3.hpp>

#include "Engine/Core/Component.h"
#include "Engine/Core/Reflection.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/ScrollRect.h"

// Scrolls a scroll view so that a given item comes to the middle of its viewport.
class ScrollViewNevigation : public Engine::Component {
public:
    // Seconds a scroll takes; 0 scrolls at once.
    float _speedTime = 0.0f;
    Engine::Ref<Engine::ScrollRect> scrollRect;
    Engine::Ref<Engine::RectTransform> viewport;
    Engine::Ref<Engine::RectTransform> content;

    // The most recently created instance.
    static ScrollViewNevigation* instance();

    // Takes the parts not set in the template: the own scroll view, "Viewport" and "Viewport/Content".
    void Init();
    // Scrolls the view to the item; nothing calls it.
    void Nevigate(Engine::RectTransform& item);
    // The world position of the centre of the target's rectangle.
    static glm::vec3 ConvertLocalPosToWorldPos(const Engine::RectTransform& target);

    static void DeclareFields(Engine::FieldList<ScrollViewNevigation>& f) {
        f.Add("_speedTime", &ScrollViewNevigation::_speedTime).Add("scrollRect", &ScrollViewNevigation::scrollRect);
        f.Add("viewport", &ScrollViewNevigation::viewport).Add("content", &ScrollViewNevigation::content);
    }

protected:
    void Awake() override;
    void Start() override { Init(); }

private:
    // The goal along one axis, in [0, 1]; an axis on which the content fits the viewport exactly stays.
    static float Goal(float current, float offset, float contentSize, float viewportSize);
};
