/*
 * Looks up named values, answering white, zero or a zero vector for a name never set; find adds no
 * entry, so a read does not change what HasColor and the like report.
 */
#include "Engine/Render/Material.h"

namespace Engine {

Color Material::GetColor(const std::string& property) const {
    auto found = _colors.find(property);
    return found == _colors.end() ? Color::White() : found->second;
}

float Material::GetFloat(const std::string& property) const {
    auto found = _floats.find(property);
    return found == _floats.end() ? 0.0f : found->second;
}

glm::vec4 Material::GetVector(const std::string& property) const {
    auto found = _vectors.find(property);
    return found == _vectors.end() ? glm::vec4(0.0f) : found->second;
}

} // namespace Engine
