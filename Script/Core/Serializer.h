#pragma once
#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Object.h"

namespace GameUtility {

// Object to bytes and back, for the project's own registered types only: the type name and the declared
// fields as JSON; nothing calls it.
class Serializer {
public:
    // Throws std::invalid_argument for an object whose type is not registered.
    static std::vector<unsigned char> InstanceDataToMemory(const Engine::Object& instance);
    // Throws std::invalid_argument for bytes that name no registered type or do not read.
    static std::unique_ptr<Engine::Object> MemoryToInstanceData(const std::vector<unsigned char>& stream);
};

} // namespace GameUtility
