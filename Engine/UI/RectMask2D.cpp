/*
 * Registers the mask component, which adds no members of its own.
 */
#include "Engine/UI/RectMask2D.h"

#include "Engine/Core/Reflection.h"

namespace Engine {
ENGINE_REGISTER_TYPE(RectMask2D)
} // namespace Engine
