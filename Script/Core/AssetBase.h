#pragma once
#include <string>

#include "Engine/Core/Reflection.h"
#include "Engine/Resources/Asset.h"

namespace GameUtility {

// Base of the game's data assets: a named, shared object loaded once from the resources.
class AssetBase : public Engine::Asset {
public:
    ~AssetBase() override = default;
    static void DeclareFields(Engine::FieldList<AssetBase>&) {}
    // Runs after a save file was read over the asset, to repair what a save may hold wrong.
    virtual void AfterSaveLoaded() {}
};

} // namespace GameUtility
