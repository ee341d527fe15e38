/*
 * Turns a registered object into JSON bytes and builds a new object from such bytes. Both
 * directions go through the type registry: the name written by one is the key the other looks up,
 * so it must stay registered for old bytes to load.
 */
#include "Script/Core/Serializer.h"

#include <stdexcept>

#include "Engine/Core/Reflection.h"
#include "Engine/Core/TypeName.h"

namespace GameUtility {

std::vector<unsigned char> Serializer::InstanceDataToMemory(const Engine::Object& instance) {
    const Engine::TypeInfo* info = Engine::TypeRegistry::FindFor(instance);
    if (!info) throw std::invalid_argument("cannot serialise an unregistered " + Engine::TypeNameOf(instance));
    Engine::Json json = {{"type", info->name}, {"fields", Engine::Serialization::ToJson(instance)}};
    std::string text = json.dump();
    return std::vector<unsigned char>(text.begin(), text.end());
}

std::unique_ptr<Engine::Object> Serializer::MemoryToInstanceData(const std::vector<unsigned char>& stream) {
    // With exceptions switched off, malformed text yields a discarded value, which the next check
    // turns into this class's own error.
    Engine::Json json = Engine::Json::parse(stream.begin(), stream.end(), nullptr, false);
    if (json.is_discarded() || !json.is_object() || !json.contains("type") || !json["type"].is_string())
        throw std::invalid_argument("not serialised object data");
    const Engine::TypeInfo* info = Engine::TypeRegistry::Find(json["type"].get<std::string>());
    // Components are refused even when registered, as are types without a creation function.
    if (!info || !info->create || info->isComponent)
        throw std::invalid_argument("no known type " + json["type"].get<std::string>());
    std::unique_ptr<Engine::Object> object = info->create();
    Engine::LoadContext context;
    // Absent fields are no error: the object then stays as it was created.
    if (json.contains("fields") && !Engine::Serialization::FromJson(*object, json["fields"], context))
        throw std::invalid_argument("serialised fields do not read: " + context.errors.front());
    return object;
}

} // namespace GameUtility
