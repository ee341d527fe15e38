#include "Battle/Unit/UnitRotate.h"
#include <algorithm>
#include <cmath>
#include <numbers>
#include "Battle/BattleScene.h"
#include "Battle/SceneVariants.h"

namespace Battle {

void UnitRotate::RotateTo(float x, float y) { targetDegree = std::atan2(x, y) * 180.0f / std::numbers::pi_v<float>; }

bool UnitRotate::DoneRotate() const {
    return std::fabs(_owner.EulerZ() - targetDegree) < std::min(rotateSpeed * BattleScene::FixedDeltaTime, 0.01f);
}

void UnitRotate::FixedStep(float dt) {
    if (SceneVariants::IsPause() || !canRotate || DoneRotate()) return;
    float z = _owner.EulerZ();
    if (z > 180.0f) z -= 360.0f;
    const float t = targetDegree;
    const float direct = t - z;
    const float wrapped = t > z ? t - 360.0f - z : t + 360.0f - z;
    const float delta = std::fabs(direct) < std::fabs(wrapped) ? direct : wrapped;
    const float step = std::min({rotateSpeed * dt, std::fabs(direct), std::fabs(wrapped)});
    rotate = glm::vec3(0.0f, 0.0f, delta < 0.0f ? -step : step);
    _owner.RotateZ(rotate.z);
}

} // namespace Battle
