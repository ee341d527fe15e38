#pragma once
#include <memory>
#include <vector>
#include "Script/Battle/Aoe/AoeLauncher.h"
#include "Script/Battle/Aoe/AoeModel.h"
#include "Script/Battle/Core/ObjectRef.h"
#include "Script/Records/ChaProperty.h"
#include "Script/Battle/Unit/UnitMove.h"
#include "Script/Battle/Unit/UnitRotate.h"
#include "Engine/Core/Component.h"

namespace Battle {

class AoeManager;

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
    Engine::Ref<UnitMove> unitMove;
    Engine::Ref<UnitRotate> unitRotate;
    ObjectRef viewContainer;

    glm::vec3 velocity() const { return _velo; }

    void InitByAoeLauncher(const AoeLauncher& aoe);
    // Moves by exactly the info's displacement over one step; none moves nothing.
    void SetMoveAndRotate(const std::shared_ptr<AoeMoveInfo>& aoeMoveInfo);
    bool HitObstacle() const;
    void synchronizedUnits();

protected:
    void Start() override { synchronizedUnits(); }

private:
    friend class AoeManager;
    glm::vec3 _velo{0.0f};
    // Set once an immediate remove has begun, so a hook cannot start it again.
    bool _removing = false;
};

} // namespace Battle
