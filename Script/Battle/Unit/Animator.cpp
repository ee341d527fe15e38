/*
 * Registers Battle::Animator with the engine's reflection under the name "Animator".
 */
#include "Battle/Unit/Animator.h"
#include "Engine/Core/Reflection.h"

ENGINE_REGISTER_TYPE_AS(Battle::Animator, "Animator")
