#pragma once
#include <string>
#include <typeinfo>

namespace Engine {

// Readable name of a dynamic type for logs: the registered name, else the demangled C++ name.
std::string TypeNameOf(const std::type_info& type);

template <typename T> std::string TypeNameOf(const T& value) { return TypeNameOf(typeid(value)); }

} // namespace Engine
