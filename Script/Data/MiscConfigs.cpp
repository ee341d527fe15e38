/*
 * Registers the small config assets with the engine's reflection; their data and field lists are
 * in the header.
 */
#include "Script/Data/MiscConfigs.h"

#include "Engine/Core/Reflection.h"

// Each type is registered under its bare class name, without the Config namespace.
ENGINE_REGISTER_TYPE_AS(Config::LevelUpConfig, "LevelUpConfig")
ENGINE_REGISTER_TYPE_AS(Config::MoneyConfig, "MoneyConfig")
ENGINE_REGISTER_TYPE_AS(Config::Soul货币ListAsset, "Soul货币ListAsset")
ENGINE_REGISTER_TYPE_AS(Config::SystemConfig, "SystemConfig")
ENGINE_REGISTER_TYPE_AS(Config::TutorialInfo, "TutorialInfo")
ENGINE_REGISTER_TYPE_AS(Config::TutorialTypeCfg, "TutorialTypeCfg")
ENGINE_REGISTER_TYPE_AS(Config::BuffListAsset, "BuffListAsset")
ENGINE_REGISTER_TYPE_AS(Config::CardConfig, "CardConfig")
ENGINE_REGISTER_TYPE_AS(Config::FontListAsset, "FontListAsset")
