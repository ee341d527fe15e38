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

    // While one is alive, a failed save is logged and kept instead of thrown, so a run of changes
    // (the end of a battle) completes in memory the same way whatever the disk does.
    class FailureScope {
    public:
        FailureScope();
        ~FailureScope();
        FailureScope(const FailureScope&) = delete;
        FailureScope& operator=(const FailureScope&) = delete;
        // Whether a save failed while this scope was alive.
        bool Failed() const;

    private:
        std::size_t _before;
    };
    // Every save that failed inside a scope since the last ForgetFailures, oldest first.
    static const std::vector<std::string>& Failures();
    static void ForgetFailures();

    // Writes the asset's file whole and atomically, creating the folder when missing; throws when
    // it cannot, unless a FailureScope is alive.
    static void Save(const GameUtility::AssetBase& asset);
    // Restores one asset from its file; a damaged file (unreadable, not a regular file, not JSON, a
    // wrong kind, a key the asset does not declare, a value out of range or one the asset refuses) is
    // set aside and the asset keeps its values. Keys the file lacks keep their values too.
    // False when no file was read over the asset.
    static bool Load(GameUtility::AssetBase& asset);
    // Deletes the save folder; the live assets keep their values.
    static void Clear();
    static std::string PathOf(const GameUtility::AssetBase& asset);

    // Every listed asset, in list order; one bad file never stops the others. Removes the
    // temporaries that interrupted saves left behind first.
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
    static void Write(const GameUtility::AssetBase& asset);
};

} // namespace Manager
