#pragma once
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Reflection.h"

#include <string>

namespace Engine {

class Scene;

// Builds object trees from JSON: templates (one root) and scenes (several roots).
class TemplateLoader {
public:
    // A template tree, held outside every scene (so inactive); null with errors in context.
    static GameObject* BuildTemplate(const Json& json, LoadContext& context);
    // The roots of a scene file into scene (not yet running); false with errors in context.
    static bool BuildScene(const Json& json, Scene& scene, LoadContext& context);
};

} // namespace Engine
