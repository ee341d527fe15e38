#include "Script/Data/SaveManager.h"

#include <stdexcept>

#include "Engine/Core/Log.h"
#include "Engine/Platform/Files.h"
#include "Script/Core/GameState.h"

namespace Manager {
namespace {

// Reads the file into a scratch object of the same type first, so a file that reads only half way
// never leaves the live asset half overwritten.
bool Fits(const GameUtility::AssetBase& asset, const Engine::Json& json, std::string& error) {
    const Engine::TypeInfo* info = Engine::TypeRegistry::FindFor(asset);
    if (!info || !info->create) return true;
    std::unique_ptr<Engine::Object> scratch = info->create();
    Engine::LoadContext context;
    if (Engine::Serialization::FromJson(*scratch, json, context)) return true;
    error = context.errors.empty() ? std::string("unreadable fields") : context.errors.front();
    return false;
}

} // namespace

std::string SaveManager::PathOf(const GameUtility::AssetBase& asset) {
    return GameUtility::GameState::savePath() + "/" + asset.Name() + ".save";
}

void SaveManager::CheckDirectory() {
    std::string folder = GameUtility::GameState::savePath();
    if (!Engine::Files::IsDirectory(folder) && !Engine::Files::CreateDirectories(folder))
        throw std::runtime_error("cannot create the save folder " + folder);
}

bool SaveManager::CheckFile(const GameUtility::AssetBase& asset) { return Engine::Files::Exists(PathOf(asset)); }

void SaveManager::Save(const GameUtility::AssetBase& asset) {
    // An asset made in code has no resource name; saving it would clobber a shared ".save" file.
    if (asset.Name().empty()) return;
    CheckDirectory();
    std::string path = PathOf(asset);
    // A failed write must not pass for a saved game.
    if (!Engine::Files::WriteAtomic(path, Engine::Serialization::ToJsonText(asset)))
        throw std::runtime_error("cannot write the save file " + path);
}

bool SaveManager::Load(GameUtility::AssetBase& asset) {
    if (!CheckFile(asset)) return false;
    std::string path = PathOf(asset);
    std::string error;
    try {
        std::optional<std::string> text = Engine::Files::ReadText(path);
        if (!text) throw std::runtime_error("cannot read the file");
        Engine::Json json = Engine::Json::parse(*text);
        if (!json.is_object()) throw std::runtime_error("not a JSON object");
        if (Fits(asset, json, error)) {
            Engine::LoadContext context;
            Engine::Serialization::FromJson(asset, json, context);
            asset.AfterSaveLoaded();
            return true;
        }
    } catch (const std::exception& e) {
        error = e.what();
    }
    Engine::Log::Error("damaged save file " + path + ": " + error);
    // Moved out of the way under a new name, so nothing is lost and the next start is clean.
    if (std::optional<std::string> aside = Engine::Files::SetAside(path))
        Engine::Log::Warning("damaged save set aside as " + *aside);
    return false;
}

void SaveManager::Clear() {
    std::string folder = GameUtility::GameState::savePath();
    if (Engine::Files::Exists(folder)) Engine::Files::DeleteRecursive(folder);
}

void SaveManager::LoadAll() {
    if (!saveDataAsset) {
        Engine::Log::Warning("SaveManager has no save list; nothing restored");
        return;
    }
    for (const Engine::Ref<GameUtility::AssetBase>& asset : saveDataAsset->data) {
        if (!asset) continue;
        if (!CheckFile(*asset)) {
            Engine::Log::Warning("No SaveFile!");
            continue;
        }
        Load(*asset);
    }
}

void SaveManager::Save() {
    CheckDirectory();
    if (!saveDataAsset) return;
    for (const Engine::Ref<GameUtility::AssetBase>& asset : saveDataAsset->data)
        if (asset) Save(*asset);
}

void SaveManager::Awake() {
    PersistentSingleton::Awake();
    Engine::Log::Info("save path: " + GameUtility::GameState::savePath());
}

} // namespace Manager
