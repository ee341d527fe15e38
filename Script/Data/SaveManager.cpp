/*
 * Writes assets to one JSON file each in the save folder and restores them from there. Saving
 * turns the fields and the entries kept aside into text and replaces the file atomically; a
 * failure throws, or is logged and listed while a FailureScope is open. Loading tries the file on
 * a scratch copy first and touches the live asset just when that copy is accepted; a refused file
 * is set aside. The scope depth and the failure list are shared by the whole program.
 */
#include "Script/Data/SaveManager.h"
#include "Engine/Core/Reflection.h"

#include <set>
#include <stdexcept>

#include "Engine/Core/Log.h"
#include "Engine/Platform/Files.h"
#include "Script/Core/GameState.h"
#include "Script/Data/SaveReport.h"

namespace Manager {
namespace {

// A count rather than a flag, so that closing an inner scope leaves the outer one in force.
int& ScopeDepth() {
    static int depth = 0;
    return depth;
}

std::vector<std::string>& FailureList() {
    static std::vector<std::string> failures;
    return failures;
}

// Reads the file into a copy of the asset first, so a file that reads only half way, or that would
// leave fields the asset refuses, never touches the live asset.
bool Fits(const GameUtility::AssetBase& asset, const Engine::Json& json, std::string& error,
          std::vector<std::string>& missing) {
    // A type that reflection cannot create has no scratch copy to test, so its file is accepted
    // untested.
    const Engine::TypeInfo* info = Engine::TypeRegistry::FindFor(asset);
    if (!info || !info->create) return true;
    std::unique_ptr<Engine::Object> scratch = info->create();
    Engine::CopyContext copy;
    // The copy starts with the live values, so SaveProblem judges what the asset would really
    // hold, including fields the file lacks.
    Engine::Serialization::CopyFields(asset, *scratch, copy);
    Engine::LoadContext context;
    context.strictKeys = true;
    if (!Engine::Serialization::FromJson(*scratch, json, context)) {
        error = context.errors.empty() ? std::string("unreadable fields") : context.errors.front();
        return false;
    }
    if (auto* read = dynamic_cast<const GameUtility::AssetBase*>(scratch.get())) error = read->SaveProblem(asset);
    missing = std::move(context.missingKeys);
    return error.empty();
}

// "list[3].id" and "list[4].id" are one missing key.
std::string WithoutIndices(const std::string& key) {
    std::string general;
    bool inIndex = false;
    for (char c : key) {
        if (c == '[') inIndex = true;
        // The brackets stay and the index goes: "list[3].id" becomes "list[].id". The opening
        // bracket needs its own test because inIndex is already set when it gets here.
        if (!inIndex || c == '[' || c == ']') general += c;
        if (c == ']') inIndex = false;
    }
    return general;
}

std::string Joined(const std::vector<std::string>& names) {
    std::string joined;
    for (const std::string& name : names) joined += (joined.empty() ? "" : ", ") + name;
    return joined;
}

std::string JoinMissing(const std::vector<std::string>& keys) {
    // The set just spots repeats, while the text keeps the order of first appearance:
    // "list[3].id", "pos", "list[4].id" give "list[].id, pos".
    std::set<std::string> seen;
    std::string joined;
    for (const std::string& key : keys) {
        std::string general = WithoutIndices(key);
        if (!seen.insert(general).second) continue;
        joined += (joined.empty() ? "" : ", ") + general;
    }
    return joined;
}

} // namespace

// Remembers the length of the failure list, so Failed reports just what was added since. With 2
// failures listed at the start, a third makes it true; an outer scope sees the failures of an
// inner one too.
SaveManager::FailureScope::FailureScope() : _before(FailureList().size()) { ++ScopeDepth(); }
SaveManager::FailureScope::~FailureScope() { --ScopeDepth(); }
bool SaveManager::FailureScope::Failed() const { return FailureList().size() > _before; }

const std::vector<std::string>& SaveManager::Failures() { return FailureList(); }
// Call this with no scope open: an open one compares with the old length and would miss new
// failures until the list outgrows it.
void SaveManager::ForgetFailures() { FailureList().clear(); }

std::string SaveManager::PathOf(const GameUtility::AssetBase& asset) {
    return GameUtility::GameState::savePath() + "/" + asset.Name() + ".save";
}

void SaveManager::CheckDirectory() {
    std::string folder = GameUtility::GameState::savePath();
    if (!Engine::Files::IsDirectory(folder) && !Engine::Files::CreateDirectories(folder))
        throw std::runtime_error("cannot create the save folder " + folder);
}

bool SaveManager::CheckFile(const GameUtility::AssetBase& asset) { return Engine::Files::Exists(PathOf(asset)); }

void SaveManager::Write(const GameUtility::AssetBase& asset) {
    CheckDirectory();
    std::string path = PathOf(asset);
    // A failed write must not pass for a saved game.
    if (!Engine::Files::WriteAtomic(path, TextOf(asset)))
        throw std::runtime_error("cannot write the save file " + path);
}

std::string SaveManager::TextOf(const GameUtility::AssetBase& asset) {
    Engine::Json fields = Engine::Serialization::ToJson(asset);
    // Puts the entries this version does not know back in; without this step, the first save after
    // a load would drop them from the file.
    asset.WriteKeptAside(fields);
    // Invalid UTF-8 is replaced by a substitute character, where the default handler would throw
    // and lose the whole save.
    return fields.dump(-1, ' ', false, Engine::Json::error_handler_t::replace);
}

void SaveManager::Save(const GameUtility::AssetBase& asset) {
    // An asset made in code has no resource name; saving it would clobber a shared ".save" file.
    if (asset.Name().empty()) return;
    try {
        Write(asset);
    } catch (const std::exception& e) {
        // Without an open scope nobody would look at the failure list, so the exception goes on to
        // the caller.
        if (ScopeDepth() == 0) throw;
        Engine::Log::Error(std::string("progress not saved: ") + e.what());
        FailureList().push_back(e.what());
    }
}

bool SaveManager::Load(GameUtility::AssetBase& asset) {
    if (!CheckFile(asset)) return false;
    std::string path = PathOf(asset);
    std::string error;
    try {
        std::optional<std::string> text = Engine::Files::ReadText(path, &error);
        if (!text) throw std::runtime_error(error);
        Engine::Json json = Engine::Serialization::ParseUniqueKeys(*text);
        if (!json.is_object()) throw std::runtime_error("not a JSON object");
        std::vector<std::string> missing;
        // On refusal error holds the reason and control falls through to the handling of damaged
        // files below, where exceptions end up as well.
        if (Fits(asset, json, error, missing)) {
            Engine::LoadContext context;
            Engine::Serialization::FromJson(asset, json, context);
            // Runs after the fields are read, since the unknown entries are taken out of the lists
            // just loaded, and before AfterSaveLoaded, so that hook sees the asset without them.
            KeepAsideUnknown(asset, json, path);
            asset.AfterSaveLoaded();
            // Older saves may lack newer fields.
            if (!missing.empty())
                Engine::Log::Warning("save file " + path + " has no " + JoinMissing(missing) + "; kept as they were");
            return true;
        }
    } catch (const std::exception& e) {
        error = e.what();
    }
    Engine::Log::Error("damaged save file " + path + ": " + error);
    // Moved out of the way under a new name, so nothing is lost and the next start is clean.
    if (std::optional<std::string> aside = Engine::Files::SetAside(path))
        Engine::Log::Warning("damaged save set aside as " + *aside);
    SaveReport::SetAside(asset.Name());
    // The result is the same as for an absent file; the log and SaveReport tell the two apart.
    return false;
}

void SaveManager::KeepAsideUnknown(GameUtility::AssetBase& asset, const Engine::Json& json, const std::string& path) {
    std::vector<std::string> kept = asset.KeepAsideUnknown(json);
    if (kept.empty()) return;
    Engine::Log::Warning("save file " + path + " names what this version does not know, kept for a later version: " +
                         Joined(kept));
    SaveReport::KeptAside(asset.Name(), kept);
}

// Removes the folder with everything in it, a pending journal included. The next Write creates it
// again through CheckDirectory.
void SaveManager::Clear() {
    std::string folder = GameUtility::GameState::savePath();
    if (Engine::Files::Exists(folder)) Engine::Files::DeleteRecursive(folder);
}

void SaveManager::LoadAll() {
    if (!saveDataAsset) {
        Engine::Log::Warning("SaveManager has no save list; nothing restored");
        return;
    }
    std::string folder = GameUtility::GameState::savePath();
    // Clears what interrupted writes left behind, before any asset is loaded.
    if (Engine::Files::IsDirectory(folder)) Engine::Files::RemoveStaleTemporaries(folder);
    for (const Engine::Ref<GameUtility::AssetBase>& asset : saveDataAsset->data) {
        if (!asset) continue;
        if (!CheckFile(*asset)) {
            Engine::Log::Warning("No SaveFile!");
            continue;
        }
        Load(*asset);
    }
}

// Outside a FailureScope the first failed asset throws and ends the loop; inside one the failure
// is listed and the remaining assets are still written.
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

ENGINE_REGISTER_TYPE_AS(Data::SaveDataAsset, "SaveDataAsset")
ENGINE_REGISTER_TYPE_AS(Manager::SaveManager, "SaveManager")
