#include "Script/Data/SaveManager.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "Engine/Core/Log.h"
#include "Script/Core/GameState.h"

namespace fs = std::filesystem;

namespace Manager {
namespace {

std::string ReadWhole(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot open " + path);
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) throw std::runtime_error("cannot read " + path);
    return text.str();
}

// Temporary file in the same folder, flushed, then renamed over the old one: a crash never leaves half a file.
void WriteAtomic(const std::string& path, const std::string& text) {
    std::string temporary = path + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) throw std::runtime_error("cannot write " + temporary);
        out.write(text.data(), std::streamsize(text.size()));
        out.flush();
        if (!out) throw std::runtime_error("cannot write " + temporary);
    }
    fs::rename(temporary, path);
}

// Moves a damaged save out of the way under a new name, so nothing is lost and the next start is clean.
void SetAside(const std::string& path) {
    auto stamp = std::chrono::duration_cast<std::chrono::seconds>(
                     std::chrono::system_clock::now().time_since_epoch()).count();
    std::string aside = path + ".damaged-" + std::to_string(stamp);
    for (int n = 1; fs::exists(aside); ++n) aside = path + ".damaged-" + std::to_string(stamp) + "-" + std::to_string(n);
    std::error_code error;
    fs::rename(path, aside, error);
    if (error) Engine::Log::Error("could not set aside " + path + ": " + error.message());
    else Engine::Log::Warning("damaged save set aside as " + aside);
}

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
    const std::string& folder = GameUtility::GameState::savePath();
    if (!fs::exists(folder)) fs::create_directories(folder);
}

bool SaveManager::CheckFile(const GameUtility::AssetBase& asset) { return fs::exists(PathOf(asset)); }

void SaveManager::Save(const GameUtility::AssetBase& asset) {
    CheckDirectory();
    WriteAtomic(PathOf(asset), Engine::Serialization::ToJsonText(asset));
}

bool SaveManager::Load(GameUtility::AssetBase& asset) {
    if (!CheckFile(asset)) return false;
    std::string path = PathOf(asset);
    std::string error;
    try {
        Engine::Json json = Engine::Json::parse(ReadWhole(path));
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
    SetAside(path);
    return false;
}

void SaveManager::Clear() {
    const std::string& folder = GameUtility::GameState::savePath();
    if (fs::exists(folder)) fs::remove_all(folder);
}

void SaveManager::LoadAll() {
    if (!saveDataAsset) return;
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
