#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include "Battle/Core/SceneObject.h"

// Builds HUD widgets by template name; a name without a registered builder gives a plain widget.
class HudWidgets {
public:
    using Builder = std::function<std::unique_ptr<Battle::SceneObject>(const std::string& name)>;
    static void Register(const std::string& name, Builder builder) { Builders()[name] = std::move(builder); }
    static std::unique_ptr<Battle::SceneObject> Create(const std::string& name) {
        auto it = Builders().find(name);
        return it == Builders().end() ? std::make_unique<Battle::SceneObject>(name) : it->second(name);
    }

private:
    static std::map<std::string, Builder>& Builders() {
        static std::map<std::string, Builder> builders;
        return builders;
    }
};
