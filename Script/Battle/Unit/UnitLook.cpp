/*
 * Loads a look template and instantiates it under the container, then clears the copy's local
 * position and rotation so that it lines up with its parent.
 */
#include "Script/Battle/Unit/UnitLook.h"
#include <glm/gtc/quaternion.hpp>
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Instantiate.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Transform.h"
#include "Engine/Resources/Resources.h"

namespace Battle {

void AttachLook(const ObjectRef& container, const std::string& path, std::string_view unitKind) {
    auto look = Engine::Resources::Load<Engine::GameObject>(path);
    if (!look) {
        Engine::Log::Warning(std::string(unitKind) + " look not found: \"" + path + "\"");
        return;
    }
    // An empty container gives a null parent, which is handed to Instantiate as it is.
    Engine::Transform* parent = container ? &container->GetTransform() : nullptr;
    ObjectRef view = Engine::Instantiate(*look, parent);
    view->GetTransform().SetLocalPosition(glm::vec3(0.0f));
    // glm takes w first, so this is the identity rotation.
    view->GetTransform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

} // namespace Battle
