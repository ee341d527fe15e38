#pragma once
#include <string>
#include <unordered_map>
#include "Script/Battle/Unit/UnitBindPoint.h"
#include "Engine/Core/Component.h"

namespace Battle {

// Reaches a unit's attachment points, on its object and its active children, by name.
class UnitBindManager : public Engine::Component {
public:
    UnitBindPoint* GetBindPointByKey(const std::string& key) const;
    Engine::GameObject* AddBindObject(const std::string& bindPointKey, const std::string& go, const std::string& key,
                                      bool loop);
    void RemoveBindObject(const std::string& bindPointKey, const std::string& key);
    // Removes the key's object from every bind point; nothing calls it.
    void RemoveAllBindObject(const std::string& key);

private:
    UnitBindPoint* FindBindPoint(const std::string& key) const;

    // Points found before, by key: effects ask for the same few points at every hit and buff.
    mutable std::unordered_map<std::string, Engine::Ref<UnitBindPoint>> _found;
};

} // namespace Battle
