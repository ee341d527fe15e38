/*
 * Copies the scene's raw root pointers into a vector of references.
 */
#include "Engine/Core/Scene.h"

#include "Engine/Core/GameObject.h"

namespace Engine {

std::vector<Ref<GameObject>> Scene::RootObjects() const { return {_roots.begin(), _roots.end()}; }

} // namespace Engine
