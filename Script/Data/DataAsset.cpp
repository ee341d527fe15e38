/*
 * Registers the three assets that hold a single saved number under their names.
 */
#include "Script/Data/DataAsset.h"

#include "Engine/Core/Reflection.h"

ENGINE_REGISTER_TYPE_AS(Data::HpAsset, "HpAsset")
ENGINE_REGISTER_TYPE_AS(Data::PowerAsset, "PowerAsset")
ENGINE_REGISTER_TYPE_AS(Data::Soul货币Asset, "Soul货币Asset")
