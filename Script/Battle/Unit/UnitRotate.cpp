/*
 * Turns a unit's z angle toward targetDegree by at most rotateSpeed per second. The setters only
 * change the target; FixedStep does the turning until DoneRotate finds the angle close enough.
 */
#include "Script/Battle/Unit/UnitRotate.h"
#include <algorithm>
#include <cmath>
#include <numbers>
#include "Script/Battle/Core/ObjectRef.h"
#include "Script/Battle/SceneVariants.h"
#include "Engine/Core/Time.h"

ENGINE_REGISTER_TYPE_AS(Battle::UnitRotate, "UnitRotate")

namespace Battle {

// With x passed first, the angle is measured from the y axis: (0, 1) gives 0 and (1, 0) gives 90.
void UnitRotate::RotateTo(float x, float y) { targetDegree = std::atan2(x, y) * 180.0f / std::numbers::pi_v<float>; }

void UnitRotate::RotateBy(float degree) { targetDegree = EulerZ(GetGameObject()) + degree; }

void UnitRotate::DisableRotate() {
    canRotate = false;
    // Taking the present angle as target keeps an old turn from resuming after EnableRotate.
    targetDegree = EulerZ(GetGameObject());
}

bool UnitRotate::DoneRotate() const {
    return std::fabs(EulerZ(GetGameObject()) - targetDegree) < std::min(rotateSpeed * Engine::Time::fixedDeltaTime(), 0.01f);
}

void UnitRotate::FixedStep(float dt) {
    if (SceneVariants::IsPause() || !canRotate || DoneRotate()) return;
    float z = EulerZ(GetGameObject());
    if (z > 180.0f) z -= 360.0f;
    const float t = targetDegree;
    const float direct = t - z;
    // The same target reached the other way round: from 170 to -170, direct is -340 and wrapped is
    // 20, so the unit turns by +20.
    const float wrapped = t > z ? t - 360.0f - z : t + 360.0f - z;
    const float delta = std::fabs(direct) < std::fabs(wrapped) ? direct : wrapped;
    const float step = std::min({rotateSpeed * dt, std::fabs(direct), std::fabs(wrapped)});
    rotate = glm::vec3(0.0f, 0.0f, delta < 0.0f ? -step : step);
    SetEulerZ(GetGameObject(), EulerZ(GetGameObject()) + rotate.z);
}

void UnitRotate::FixedUpdate() { FixedStep(Engine::Time::fixedDeltaTime()); }

} // namespace Battle
