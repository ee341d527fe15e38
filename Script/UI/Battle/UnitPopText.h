#pragma once
#include <glm/vec3.hpp>
#include "Script/Battle/Core/ObjectRef.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Reflection.h"

namespace Engine {
class RectTransform;
class Transform;
}

// Rises a floating label over its fighter's anchor and removes it when its time is up.
class UnitPopText : public Engine::Component {
public:
    // Every label's rise is measured against this, whatever its own duration.
    static constexpr float totalDuration = 1.0f;

    float duration = totalDuration;
    float popHeight = 10.0f;
    Battle::ObjectRef target;
    glm::vec3 targetPosition{0.0f};

    static float ease(float t);
    // One frame of motion over `delta` scaled seconds; false once the label is gone.
    bool Step(float delta);

    static void DeclareFields(Engine::FieldList<UnitPopText>& f) {
        f.Add("duration", &UnitPopText::duration).Add("popHeight", &UnitPopText::popHeight);
    }

protected:
    void Update() override;

private:
    // This frame's anchored position, from the anchor and the rise so far.
    void Place();
    // Made dozens of frames ago, a label has gone cold by the time it goes, and thousands live at
    // once in a busy fight; its last three frames ask for its memory, so destroying it waits on none.
    void PrefetchAheadOfEnd(float delta) const;

    // Looked up once (an object keeps its transform for life): thousands of labels step each frame.
    Engine::Transform* _transform = nullptr;
    Engine::RectTransform* _rect = nullptr;
};
