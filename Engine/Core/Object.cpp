#include "Engine/Core/Object.h"

#include <unordered_map>

namespace Engine {
namespace {
std::uint64_t g_nextInstanceId = 1;
}

Object::Object()
    : _life(std::allocate_shared<ObjectLife>(ObjectMemory::Allocator<ObjectLife>())), _instanceId(g_nextInstanceId++) {
    _life->object = this;
}

Object::~Object() {
    _life->alive = false;
    _life->object = nullptr;
}

int Object::KindIndexOf(const std::type_info& type) {
    // Keyed by the type's identity; a type seen under two names only gets two entries.
    static std::unordered_map<const std::type_info*, int> kinds;
    // Looked up before adding: emplacing would make a node every time, then throw it away.
    if (auto known = kinds.find(&type); known != kinds.end()) return known->second;
    return kinds.emplace(&type, int(kinds.size())).first->second;
}

} // namespace Engine
