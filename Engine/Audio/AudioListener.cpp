/*
 * Registers AudioListener through the type macro; it declares no fields.
 */
#include "Engine/Audio/AudioListener.h"

#include "Engine/Core/Reflection.h"

namespace Engine {

ENGINE_REGISTER_TYPE(AudioListener)

} // namespace Engine
