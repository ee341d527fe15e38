/*
 * Registers MoneyManager with the engine's reflection under its bare class name.
 */
#include "Script/Data/MoneyManager.h"

#include "Engine/Core/Reflection.h"

ENGINE_REGISTER_TYPE_AS(Manager::MoneyManager, "MoneyManager")
