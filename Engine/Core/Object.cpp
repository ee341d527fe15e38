#include "Engine/Core/Object.h"

namespace Engine {
namespace {
std::uint64_t g_nextInstanceId = 1;
}

Object::Object() : _life(std::make_shared<ObjectLife>()), _instanceId(g_nextInstanceId++) {
    _life->object = this;
}

Object::~Object() {
    _life->alive = false;
    _life->object = nullptr;
}

} // namespace Engine
