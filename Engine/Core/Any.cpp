/*
 * Gives types readable names for the error thrown when a value is not of the expected kind. Common
 * types have fixed short names; others are demangled.
 */
#include "Engine/Core/Any.h"

#include <cxxabi.h>
#include <cstdlib>

namespace Engine {

std::string KindName(const std::type_info& type) {
    if (type == typeid(void)) return "null";
    if (type == typeid(bool)) return "bool";
    if (type == typeid(int)) return "int";
    if (type == typeid(float)) return "float";
    if (type == typeid(double)) return "double";
    if (type == typeid(std::string)) return "string";
    if (type == typeid(glm::vec2)) return "vec2";
    if (type == typeid(glm::vec3)) return "vec3";
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    // Falls back to the raw name if demangling fails. The text is copied before the malloc'd
    // buffer is freed below.
    std::string name = (status == 0 && demangled) ? demangled : type.name();
    std::free(demangled);
    return name;
}

void Any::ThrowKind(const std::type_info& expected) const {
    throw AnyKindError("wrong kind of value: expected " + KindName(expected) + ", got " + Kind());
}

} // namespace Engine
