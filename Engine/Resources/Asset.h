#pragma once
#include "Engine/Core/Object.h"

#include <string>

namespace Engine {

// Base of designer data assets: one JSON file each, loaded once per path and shared.
class Asset : public Object {
public:
    // The resource name: the file name without extension ("卡牌库").
    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    // Folder + name as it was loaded ("Config/SKill/突刺"); empty for assets made in code.
    const std::string& ResourcePath() const { return _resourcePath; }

private:
    friend class ResourceAccess;
    std::string _name;
    std::string _resourcePath;
};

} // namespace Engine
