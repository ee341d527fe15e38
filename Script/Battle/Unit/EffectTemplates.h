#pragma once
#include <map>
#include <string>

namespace Battle {

// What an effect template under "Prefabs/" carries: its length and whether it can fill.
struct EffectTemplate {
    bool hasSightEffect = true;
    float sightDuration = 1.0f;
    bool hasSpriteFill = false;
};

// The effect templates known to the battle, by full resource path.
class EffectTemplates {
public:
    static void Register(const std::string& path, EffectTemplate look) { Table()[path] = look; }
    static const EffectTemplate* Find(const std::string& path) {
        auto it = Table().find(path);
        return it == Table().end() ? nullptr : &it->second;
    }
    static void Clear() { Table().clear(); }

private:
    static std::map<std::string, EffectTemplate>& Table() {
        static std::map<std::string, EffectTemplate> table;
        return table;
    }
};

} // namespace Battle
