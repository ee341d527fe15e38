#pragma once
#include <string>
#include <vector>

#include "Engine/Core/Object.h"
#include "Script/Core/AssetBase.h"
#include "Script/Core/PersistentSingleton.h"

namespace Data {

// The list of player data assets that the save manager restores at start-up.
class SaveDataAsset : public GameUtility::AssetBase {
public:
    int version = 0;
    std::vector<Engine::Ref<GameUtility::AssetBase>> data;

    static void DeclareFields(Engine::FieldList<SaveDataAsset>& f) {
        AssetBase::DeclareFields(f);
        f.Add("version", &SaveDataAsset::version).Add("data", &SaveDataAsset::data);
    }
};

// An empty record kept for old content; nothing uses it.
struct SaveData {
    static void DeclareFields(Engine::FieldList<SaveData>&) {}
};

} // namespace Data

namespace Manager {

// One JSON save file per player data asset under <data>/Saves, named after the asset.
class SaveManager : public GameUtility::PersistentSingleton<SaveManager> {
public:
    // Writes the asset's file whole and atomically, creating the folder when missing.
    static void Save(const GameUtility::AssetBase& asset);
    // Restores one asset from its file; a damaged file is set aside and the asset keeps its values.
    // False when no file was read over the asset.
    static bool Load(GameUtility::AssetBase& asset);
    // Deletes the save folder; the live assets keep their values.
    static void Clear();
    static std::string PathOf(const GameUtility::AssetBase& asset);

    // Every listed asset, in list order; one bad file never stops the others.
    void LoadAll();
    void Save();

    Engine::Ref<Data::SaveDataAsset> saveDataAsset;

    static void DeclareFields(Engine::FieldList<SaveManager>& f) { f.Add("saveDataAsset", &SaveManager::saveDataAsset); }

protected:
    void Awake() override;

private:
    static bool CheckFile(const GameUtility::AssetBase& asset);
    static void CheckDirectory();
};

} // namespace Manager
