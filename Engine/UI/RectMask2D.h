#pragma once
#include "Engine/Core/Component.h"

namespace Engine {

// Clips the graphics below it to its rectangle, for drawing and for pointer hits alike.
class RectMask2D : public Component {};

} // namespace Engine
