#pragma once
#include <string>
#include <vector>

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
    // Why the fields as a save file would leave them cannot be used (empty when they can); checked on
    // a copy before the file is read over the asset. `current` is the asset as it stands, which holds
    // the content's values (slot counts, maximums) when the game starts.
    virtual std::string SaveProblem(const AssetBase& current) const {
        (void)current;
        return {};
    }
    // After a save file was read over the asset: moves the entries that this version's content does
    // not know out of play, keeping them as the file held them; returns their ids.
    virtual std::vector<std::string> KeepAsideUnknown(const Engine::Json& fields) {
        (void)fields;
        return {};
    }
    // Puts the entries kept aside back into the fields about to be saved.
    virtual void WriteKeptAside(Engine::Json& fields) const { (void)fields; }
};

} // namespace GameUtility
