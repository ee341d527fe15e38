#pragma once
#include <vector>
#include "Battle/Aoe/AoeModel.h"
#include "Battle/Core/ObjectRef.h"
#include "Engine/Core/Component.h"
#include "Battle/Records/ChaProperty.h"

namespace Battle {

// A live area effect on the board; the area-effect manager steps it.
class AoeState : public Engine::Component {
public:
    std::int32_t id = 0;
    AoeModel model;
    bool justCreated = true;
    float radius = 0.0f;
    ObjectRef caster;
    float duration = 0.0f;
    float tickTime = 0.0f;
    float timeElapsed = 0.0f;
    AoeTween tween;
    float tweenRunnedTime = 0.0f;
    ChaProperty propWhileCreate = ChaProperty::zero;
    ParamMap param;
    std::vector<ObjectRef> characterInRange;
    std::vector<ObjectRef> bulletInRange;
    Params tweenParam;

    glm::vec3 velocity() const { return _velo; }

private:
    glm::vec3 _velo{0.0f};
};

} // namespace Battle
