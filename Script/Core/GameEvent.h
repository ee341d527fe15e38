#pragma once
#include "Engine/Core/Event.h"

namespace GameUtility {

// The events of game records and assets.
template <typename... Args>
using GameEvent = Engine::Event<Args...>;

} // namespace GameUtility
