#pragma once
#include <cstddef>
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
    // Shown to the player when progress could not be written.
    inline static const std::string SaveFailedText = "进度未能保存";

    // Every action whose saves failed since the last ForgetFailures, oldest first.
    static const std::vector<std::string>& Failures();
    static void ForgetFailures();

    // Writes the asset's file whole and atomically, creating the folder when missing; throws when it
    // cannot. Inside an open SaveTransaction the write waits for the transaction's commit.
    static void Save(const GameUtility::AssetBase& asset);
    // Writes the files of all the assets as one change: after a stop at any point the next start finds
    // all of them new or all old. False when nothing was written (logged and kept in Failures).
    static bool SaveTogether(const std::vector<const GameUtility::AssetBase*>& assets);
    // Restores one asset from its file; a damaged file (unreadable, not a regular file, not JSON, a key
    // twice, a wrong kind, null for a list, a key the asset does not declare, a value out of range or
    // one the asset refuses) is set aside and the asset keeps its values. Keys the file lacks keep
    // their values too. Entries the content does not know are kept aside for the next save.
    // False when no file was read over the asset.
    static bool Load(GameUtility::AssetBase& asset);
    // Deletes the save folder; the live assets keep their values.
    static void Clear();
    static std::string PathOf(const GameUtility::AssetBase& asset);
    // The file text of the asset: its saved fields, with the entries it keeps for a later version.
    static std::string TextOf(const GameUtility::AssetBase& asset);

    // Every listed asset, in list order; one bad file never stops the others. First removes the
    // temporaries that interrupted saves left behind and finishes a committed change of several files.
    void LoadAll();
    // Writes every listed asset; nothing calls it.
    void Save();

    Engine::Ref<Data::SaveDataAsset> saveDataAsset;

    static void DeclareFields(Engine::FieldList<SaveManager>& f) { f.Add("saveDataAsset", &SaveManager::saveDataAsset); }

protected:
    void Awake() override;

private:
    static bool CheckFile(const GameUtility::AssetBase& asset);
    static void CheckDirectory();
    static void WriteTogether(const std::vector<const GameUtility::AssetBase*>& assets);
    static void KeepAsideUnknown(GameUtility::AssetBase& asset, const Engine::Json& json, const std::string& path);
};

} // namespace Manager
