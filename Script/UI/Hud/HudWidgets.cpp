/*
 * Registers four HUD component types with the engine's reflection and defines no behaviour itself.
 */
#include "Engine/Core/Reflection.h"
#include "UI/Hud/ActionBar.h"
#include "UI/Hud/BuffListUI.h"
#include "UI/Hud/ChaDefValue.h"
#include "UI/Hud/PlayerStateListener.h"

ENGINE_REGISTER_TYPE(PlayerStateListener)
ENGINE_REGISTER_TYPE(BuffListUI)
ENGINE_REGISTER_TYPE(ActionBar)
ENGINE_REGISTER_TYPE(ChaDefValue)
