/*
 * Registers the spawn data component with the engine by name.
 */
#include "Script/Battle/Managers/MobSpawnManager.h"
#include "Engine/Core/Reflection.h"

ENGINE_REGISTER_TYPE_AS(Battle::MobSpawnManager, "MobSpawnManager")
