#pragma once
#include "Engine/Core/Object.h"

#include <string>
#include <vector>

namespace Engine {

class GameObject;

// A set of root objects loaded together; only a running scene's objects are active.
class Scene {
public:
    Scene(std::string name, int buildIndex) : _name(std::move(name)), _buildIndex(buildIndex) {}

    const std::string& Name() const { return _name; }
    int BuildIndex() const { return _buildIndex; }
    bool IsRunning() const { return _running; }
    std::vector<Ref<GameObject>> RootObjects() const;
    int RootCount() const { return int(_roots.size()); }

private:
    friend class World;
    friend class GameObject;
    friend class Transform;

    std::string _name;
    int _buildIndex;
    bool _running = false;
    bool _unloaded = false;
    std::vector<GameObject*> _roots;
};

} // namespace Engine
