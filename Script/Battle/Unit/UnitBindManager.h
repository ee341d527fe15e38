#pragma once
#include <string>
#include <vector>
#include "Battle/Unit/UnitBindPoint.h"

namespace Battle {

// Reaches a unit's attachment points by name.
class UnitBindManager {
public:
    std::vector<UnitBindPoint> points;

    UnitBindPoint* GetBindPointByKey(const std::string& key);
    EffectObject* AddBindObject(const std::string& bindPointKey, const std::string& go, const std::string& key, bool loop);
    void RemoveBindObject(const std::string& bindPointKey, const std::string& key);
    void RemoveAllBindObject(const std::string& key);
    void FixedStep(float dt);
};

} // namespace Battle
