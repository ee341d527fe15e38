#pragma once
#include "Engine/Math/Color.h"

#include <glm/glm.hpp>

#include <map>
#include <memory>
#include <set>
#include <string>

namespace Engine {

// Named shader properties of a graphic. The 2D renderer reads "_Color" as a tint,
// "_FlashAmount"/"_FlashColor" as an additive flash, and "_Center" (x, y) with "_SliderX" and
// "_SliderY" as a rectangular cut-out in the canvas's local space (see CutOutMesh); other
// properties are kept for game code.
class Material {
public:
    std::string name;

    void SetColor(const std::string& property, const Color& value) { _colors[property] = value; }
    Color GetColor(const std::string& property) const;
    bool HasColor(const std::string& property) const { return _colors.count(property) != 0; }
    void SetFloat(const std::string& property, float value) { _floats[property] = value; }
    float GetFloat(const std::string& property) const;
    bool HasFloat(const std::string& property) const { return _floats.count(property) != 0; }
    void SetVector(const std::string& property, const glm::vec4& value) { _vectors[property] = value; }
    glm::vec4 GetVector(const std::string& property) const;
    bool HasVector(const std::string& property) const { return _vectors.count(property) != 0; }
    void EnableKeyword(const std::string& keyword) { _keywords.insert(keyword); }
    void DisableKeyword(const std::string& keyword) { _keywords.erase(keyword); }
    bool IsKeywordEnabled(const std::string& keyword) const { return _keywords.count(keyword) != 0; }

private:
    std::map<std::string, Color> _colors;
    std::map<std::string, float> _floats;
    std::map<std::string, glm::vec4> _vectors;
    std::set<std::string> _keywords;
};

} // namespace Engine
