#pragma once
#include <functional>
#include <vector>
#include <glm/vec3.hpp>
#include "Script/Battle/Core/ObjectRef.h"

namespace Battle {

class BulletState;
class ChaState;

using BulletOnCreate = std::function<void(BulletState* bullet)>;
using BulletOnHit = std::function<void(BulletState* bullet, ChaState* target)>;
using BulletOnRemoved = std::function<void(BulletState* bullet)>;
// The move force of this step, in the bullet's own frame.
using BulletTween = std::function<glm::vec3(float t, BulletState* bullet, const ObjectRef& target)>;
using BulletTargettingFunction = std::function<ObjectRef(BulletState* bullet, const std::vector<ObjectRef>& targets)>;

} // namespace Battle
