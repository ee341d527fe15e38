/*
 * Turns slash-separated resource paths into files on disk and those files into shared objects,
 * keeping the results in one process-wide state. A path first goes through Candidates, which
 * matches folder names and file stems without regard to case and remembers the answer. LoadUntyped
 * then makes assets from JSON or through a registered loader, while LoadTemplate has
 * TemplateLoader build GameObject trees; the two keep separate caches. Failed loads are remembered
 * like good ones, so a broken file is not tried again until UnloadAll empties the caches.
 */
#include "Engine/Resources/Resources.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Reflection.h"
#include "Engine/Core/Scheduler.h"
#include "Engine/Core/World.h"
#include "Engine/Resources/Asset.h"
#include "Engine/Resources/TemplateLoader.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <unordered_map>
#include <unordered_set>

namespace fs = std::filesystem;

namespace Engine {
namespace {

// Names are stored both as listed and lower-cased, so a lookup only compares strings. For
// "Hero.JSON" loweredName is "hero.json" and loweredStem is "hero"; folders are matched by name,
// files by stem.
struct FolderEntry {
    fs::path path;
    std::string name;
    std::string loweredName;
    std::string loweredStem;
    bool directory = false;
    bool file = false;
};

struct ResourceState {
#ifdef CARDGAME_RESOURCES
    std::string root = CARDGAME_RESOURCES;
#else
    std::string root = "Resources";
#endif
    // Keyed by the resolved file; a null entry remembers a failed load so it is reported once.
    std::unordered_map<std::string, std::unique_ptr<Object>> assets;
    // Keyed by the resolved file, so different spellings of a path share one template. An absent
    // handle marks a file whose build is still running or has failed.
    std::unordered_map<std::string, Ref<GameObject>> templates;
    // The templates by the path they were asked for: code that spawns one at every hit asks by the
    // same path, and resolving it again each time costs more than the copy's set-up.
    std::map<std::string, Ref<GameObject>, std::less<>> templatesByPath;
    // The path each template was first loaded by, looked up by the address of its root.
    std::unordered_map<const GameObject*, std::string> templatePaths;
    // Keyed by lower-cased extension without the dot, the form Extension returns.
    std::map<std::string, Resources::Loader> loaders;
    // Lower-cased resource path -> matching files; the shipped content does not change while running.
    std::unordered_map<std::string, std::vector<fs::path>> resolved;
    // Folder -> its entries, read once for every path that looks in it.
    std::unordered_map<std::string, std::vector<FolderEntry>> folders;
    // Template paths already reported missing: code that asks at every hit warns once.
    std::unordered_set<std::string> missingTemplates;
    // File -> its text and parsed form, kept across unloads when asked for.
    bool keepParsed = false;
    // The text is kept beside the parsed form because comparing it with a fresh read is how a
    // changed file is noticed.
    std::unordered_map<std::string, std::pair<std::string, Json>> parsed;
};

ResourceState& State() {
    // Never destroyed: freeing the kept parsed files one by one would be the last thing every
    // process does, for nothing.
    static ResourceState& state = *new ResourceState;
    return state;
}

// Lowers ASCII letters only. Bytes from 0x80 up pass through, so multi-byte UTF-8 names stay
// intact, but "É" and "é" count as different. Taking each byte as unsigned char keeps negative
// values away from std::tolower.
std::string Lower(std::string_view text) {
    std::string lowered(text);
    std::transform(lowered.begin(), lowered.end(), lowered.begin(),
                   [](unsigned char c) { return char(c < 0x80 ? std::tolower(c) : c); });
    return lowered;
}

// Drops empty parts: "/Config//Cards/" gives "Config" and "Cards". The parts are views into path,
// so its text must outlive the result.
std::vector<std::string_view> Split(std::string_view path) {
    std::vector<std::string_view> parts;
    while (!path.empty()) {
        std::size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        if (!part.empty()) parts.push_back(part);
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return parts;
}

// The entries of a folder in the order the file system lists them; none when it cannot be read.
const std::vector<FolderEntry>& Listing(const fs::path& folder) {
    // An unreadable folder is remembered as an empty one. The returned reference stays good while
    // other folders are added, since an unordered_map does not move its elements when it grows,
    // but UnloadAll ends it.
    auto& folders = State().folders;
    auto known = folders.find(folder.string());
    if (known != folders.end()) return known->second;
    std::vector<FolderEntry> entries;
    std::error_code error;
    // Given an error code, the iterator starts out at the end instead of throwing when the folder
    // cannot be opened.
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        FolderEntry read;
        read.path = entry.path();
        read.name = entry.path().filename().string();
        read.loweredName = Lower(read.name);
        read.loweredStem = Lower(entry.path().stem().string());
        read.directory = entry.is_directory(error);
        read.file = entry.is_regular_file(error);
        entries.push_back(std::move(read));
    }
    return folders.emplace(folder.string(), std::move(entries)).first->second;
}

// The directory for folder parts, matched case-insensitively (an exact match wins). The folders are
// read from their listings, which are read anyway, rather than asked after one by one.
bool ResolveFolder(const std::vector<std::string_view>& parts, std::size_t count, fs::path& folder) {
    // Only the first count parts are followed, so a caller can leave off a trailing file name.
    // With count 0 the result is the root itself, not checked for existence. On false, folder
    // holds the part of the way that was found.
    folder = State().root;
    std::error_code error;
    for (std::size_t i = 0; i < count; ++i) {
        // Directory iteration leaves out "." and "..", so no listing can match them and the disk
        // is asked instead.
        if (parts[i] == "." || parts[i] == "..") {
            folder /= std::string(parts[i]);
            if (!fs::is_directory(folder, error)) return false;
            continue;
        }
        const auto& entries = Listing(folder);
        auto exact = std::find_if(entries.begin(), entries.end(), [&](const FolderEntry& entry) {
            return entry.directory && entry.name == parts[i];
        });
        if (exact != entries.end()) {
            folder = exact->path;
            continue;
        }
        // Reached only without an exact match. With "Cards" and "CARDS" side by side, "cards"
        // takes whichever the file system listed first.
        const std::string wanted = Lower(parts[i]);
        auto match = std::find_if(entries.begin(), entries.end(), [&wanted](const FolderEntry& entry) {
            return entry.directory && entry.loweredName == wanted;
        });
        if (match == entries.end()) return false;
        folder = match->path;
    }
    return true;
}

// Files in folder whose name without extension matches name case-insensitively, in name order.
std::vector<fs::path> FindCandidates(std::string_view path) {
    std::vector<std::string_view> parts = Split(path);
    std::vector<fs::path> found;
    fs::path folder;
    // An empty path or an unknown folder gives no files, which callers treat like a missing name.
    if (parts.empty() || !ResolveFolder(parts, parts.size() - 1, folder)) return found;
    std::string wanted = Lower(parts.back());
    for (const FolderEntry& entry : Listing(folder))
        if (entry.file && entry.loweredStem == wanted) found.push_back(entry.path);
    // The file system promises no order, and callers take the first file that suits them. Sorting
    // makes that choice stable: "Hero.json" is tried before "Hero.png".
    std::sort(found.begin(), found.end());
    return found;
}

// Empty results are remembered too, so a file added after its path was asked for stays unseen
// until UnloadAll. The returned vector stays in place while loading one asset asks for further
// paths and adds entries to the map.
const std::vector<fs::path>& Candidates(std::string_view path) {
    auto& resolved = State().resolved;
    std::string key = Lower(path);
    auto it = resolved.find(key);
    if (it == resolved.end()) it = resolved.emplace(key, FindCandidates(path)).first;
    return it->second;
}

// "Icon.PNG" gives "png"; a file without an extension gives an empty string.
std::string Extension(const fs::path& file) {
    std::string extension = Lower(file.extension().string());
    return extension.empty() ? extension : extension.substr(1);
}

// The parsed file: the kept one while its text is unchanged, else parsed into scratch (and kept
// when asked for). Null, logged, when the file cannot be read or is not JSON.
const Json* ParsedJsonFile(const fs::path& file, std::string_view path, Json& scratch) {
    // The file is read on every call, even when a parsed form is kept: what the kept form saves is
    // the parsing. Binary mode leaves line endings as they are in the file.
    std::ifstream stream(file, std::ios::binary);
    std::stringstream read;
    read << stream.rdbuf();
    // Catches a file that could not be opened. An empty file passes here and is turned down by the
    // parser below.
    if (!stream) {
        Log::Error("Resources: cannot read \"" + std::string(path) + "\" (" + file.string() + ")");
        return nullptr;
    }
    std::string text = read.str();
    ResourceState& state = State();
    if (state.keepParsed)
        if (auto kept = state.parsed.find(file.string()); kept != state.parsed.end() && kept->second.first == text)
            return &kept->second.second;
    // The last argument turns exceptions off, so malformed text comes back as a discarded value.
    scratch = Json::parse(text, nullptr, false);
    if (scratch.is_discarded()) {
        Log::Error("Resources: \"" + std::string(path) + "\" is not valid JSON (" + file.string() + ")");
        return nullptr;
    }
    if (!state.keepParsed) return &scratch;
    // From here the document belongs to the state and scratch has been moved from. The returned
    // pointer holds until the same file is parsed again with other text or KeepParsedFiles(false)
    // clears the map.
    auto& kept = state.parsed[file.string()];
    kept = {std::move(text), std::move(scratch)};
    return &kept.second;
}

bool ReadJsonFile(const fs::path& file, std::string_view path, Json& json) {
    Json scratch;
    const Json* parsed = ParsedJsonFile(file, path, scratch);
    if (!parsed) return false;
    // Only scratch may be moved from. A kept document must be copied, or the next reader would
    // find it emptied.
    json = parsed == &scratch ? std::move(scratch) : *parsed;
    return true;
}

// A "type" key marks an asset and wins over the rest: {"type": "Card", "name": "A"} is an asset,
// {"name": "A"} a template. An empty object is neither, so LoadUntyped passes it to LoadJsonAsset,
// which reports the absent type.
bool IsTemplateJson(const Json& json) {
    return json.is_object() && !json.contains("type") &&
           (json.contains("components") || json.contains("children") || json.contains("transform") ||
            json.contains("template") || json.contains("name"));
}

void ReportErrors(std::string_view path, const LoadContext& context) {
    std::string message = "Resources: \"" + std::string(path) + "\" failed to load:";
    for (const std::string& error : context.errors) message += "\n  " + error;
    Log::Error(message);
}

std::unique_ptr<Object> LoadJsonAsset(const Json& json, std::string_view path, const fs::path& file) {
    LoadContext context;
    const Json& type = json.contains("type") ? json["type"] : Json();
    const TypeInfo* info = type.is_string() ? TypeRegistry::Find(type.get<std::string>()) : nullptr;
    // Component types are refused because they exist on a GameObject, which only templates and
    // scenes build. A type without a create function cannot be made from data.
    if (!info || info->isComponent || !info->create) {
        context.Fail("type", type.is_string() ? "unknown asset type \"" + type.get<std::string>() + "\""
                                              : std::string("expected a registered asset type name"));
        ReportErrors(path, context);
        return nullptr;
    }
    std::unique_ptr<Object> object = info->create();
    // Cached before its fields load, so assets that refer to each other resolve to the same object.
    Object* raw = object.get();
    State().assets[file.string()] = std::move(object);
    if (auto fields = json.find("fields"); fields != json.end()) Serialization::FromJson(*raw, *fields, context, "fields.");
    // Takes the object back out and leaves a null entry under the key, which LoadUntyped then
    // overwrites with the result.
    std::unique_ptr<Object> result = std::move(State().assets[file.string()]);
    // One bad field rejects the whole asset, and its errors are logged together in a single
    // message.
    if (!context.Ok()) {
        ReportErrors(path, context);
        return nullptr;
    }
    return result;
}

} // namespace

// Asset befriends this class because _resourcePath has no public setter.
class ResourceAccess {
public:
    static void Name(Asset& asset, std::string name, std::string path) {
        asset._name = std::move(name);
        asset._resourcePath = std::move(path);
    }
};

// Unloads first, since the cached files and listings were found under the old root.
void Resources::SetRoot(std::string folder) {
    UnloadAll();
    State().root = std::move(folder);
}

const std::string& Resources::Root() { return State().root; }

// The wanted extension is given without a dot, in either case. Without one, the first file in name
// order is returned.
std::string Resources::Resolve(std::string_view path, std::string_view wantedExtension) {
    for (const fs::path& file : Candidates(path))
        if (wantedExtension.empty() || Extension(file) == Lower(wantedExtension)) return file.string();
    return {};
}

// Tries the files that share the name in order, loading each one not yet cached, until accepts
// takes an object. If "Hero.json" and "Hero.png" both exist and the caller wants what the png
// loader makes, the JSON asset is loaded and cached as well, then passed over.
Object* Resources::LoadUntyped(std::string_view path, const std::function<bool(const Object*)>& accepts) {
    ResourceState& state = State();
    for (const fs::path& file : Candidates(path)) {
        std::string key = file.string();
        auto cached = state.assets.find(key);
        if (cached == state.assets.end()) {
            std::unique_ptr<Object> loaded;
            std::string extension = Extension(file);
            if (extension == "json") {
                Json scratch;
                // A template file caches as "no asset" here; templates have their own cache.
                const Json* json = ParsedJsonFile(file, path, scratch);
                if (json && !IsTemplateJson(*json)) loaded = LoadJsonAsset(*json, path, file);
            } else if (auto loader = state.loaders.find(extension); loader != state.loaders.end()) {
                loaded = loader->second(key);
                if (!loaded) Log::Error("Resources: \"" + std::string(path) + "\" could not be loaded (" + key + ")");
            } else {
                // Skipped without a cache entry, so the file is found once a loader for its kind
                // has been registered.
                continue;
            }
            // Runs after the fields are read. The name takes the file's own spelling, the resource
            // path the caller's. A failed load is null here, and the cast then gives null too.
            if (auto* asset = dynamic_cast<Asset*>(loaded.get()))
                ResourceAccess::Name(*asset, file.stem().string(), std::string(path));
            // Must overwrite, not just insert, because LoadJsonAsset leaves a null entry under
            // this key and a plain insert would keep it.
            cached = state.assets.insert_or_assign(key, std::move(loaded)).first;
        }
        Object* object = cached->second.get();
        if (object && (!accepts || accepts(object))) return object;
    }
    return nullptr;
}

// Looks by path as asked, then by resolved file, and only then builds. Null means missing, broken
// or still being built; only the first of these leaves the file out of the templates map.
GameObject* Resources::LoadTemplate(std::string_view path) {
    ResourceState& state = State();
    // Asked again while missing, or once unloading has destroyed it.
    if (auto known = state.templatesByPath.find(path); known != state.templatesByPath.end() && known->second)
        return known->second.Get();
    std::string file = Resolve(path, "json");
    if (file.empty()) {
        // emplace reports true only for a path not yet in the set, which limits the warning to the
        // first request.
        if (state.missingTemplates.emplace(path).second)
            Log::Warning("Resources: no template at \"" + std::string(path) + "\"");
        return nullptr;
    }
    // Another spelling of a known path lands here and is added to templatesByPath, so its next
    // request ends at the first lookup. An absent handle gives null without a new build. If A
    // nests B and B nests A, the inner request for A stops here, B fails for want of it, and then
    // A fails too.
    if (auto cached = state.templates.find(file); cached != state.templates.end()) {
        if (cached->second) state.templatesByPath.insert_or_assign(std::string(path), cached->second);
        return cached->second.Get();
    }
    state.templates[file] = Ref<GameObject>();  // a template that nests itself finds nothing
    Json scratch;
    GameObject* root = nullptr;
    if (const Json* json = ParsedJsonFile(file, path, scratch)) {
        LoadContext context;
        if (!IsTemplateJson(*json)) context.Fail("(root)", "a template object (name, transform, components, children)");
        else root = TemplateLoader::BuildTemplate(*json, context);
        if (!context.Ok()) ReportErrors(path, context);
    }
    state.templates[file] = Ref<GameObject>(root);
    if (root) {
        // Other spellings that reach the same file later do not change this entry.
        state.templatePaths[root] = std::string(path);
        state.templatesByPath.insert_or_assign(std::string(path), Ref<GameObject>(root));
    }
    return root;
}

// Reads the folder from disk on each call instead of using the cached listing. An empty folder
// path lists the files directly under the root.
std::vector<std::string> Resources::ListFolder(std::string_view folder) {
    std::vector<std::string_view> parts = Split(folder);
    fs::path directory;
    std::vector<std::string> names;
    if (!ResolveFolder(parts, parts.size(), directory)) return names;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(directory, error))
        if (entry.is_regular_file(error)) names.push_back(entry.path().stem().string());
    std::sort(names.begin(), names.end());
    // "Hero.json" and "Hero.png" both give "Hero", which should appear once. unique drops only
    // neighbouring duplicates, so the sort has to come first.
    names.erase(std::unique(names.begin(), names.end()), names.end());
    // Rebuilt from the parts, so "Config//Cards" gives paths that start with "Config/Cards/", in
    // the caller's spelling.
    std::string prefix;
    for (std::string_view part : parts) prefix += std::string(part) + "/";
    for (std::string& name : names) name = prefix + name;
    return names;
}

bool Resources::ReadJson(std::string_view path, Json& json) {
    std::string file = Resolve(path, "json");
    if (file.empty()) {
        Log::Error("Resources: no JSON file at \"" + std::string(path) + "\"");
        return false;
    }
    return ReadJsonFile(file, path, json);
}

// Goes by address, so only the root of a loaded template is known; a copy of it or one of its
// children gives an empty string.
std::string Resources::PathOfTemplate(const GameObject& root) {
    auto it = State().templatePaths.find(&root);
    return it == State().templatePaths.end() ? std::string() : it->second;
}

std::shared_ptr<ResourceRequest> Resources::StartAsync(std::string_view path,
                                                      std::function<Object*(std::string_view)> load) {
    // The request stores its own copy of the path because the caller's view may be gone when the
    // posted task runs. The task shares ownership, so the load finishes even if the caller drops
    // the request, and a null result still completes it.
    auto request = std::make_shared<ResourceRequest>(std::string(path));
    Scheduler::Post([request, load = std::move(load)] { request->Finish(load(request->Path())); });
    return request;
}

// A second loader for the same extension replaces the first. Objects already cached are left
// alone.
void Resources::RegisterLoader(std::string extension, Loader loader) {
    State().loaders[Lower(extension)] = std::move(loader);
}

void Resources::KeepParsedFiles(bool keep) {
    State().keepParsed = keep;
    if (!keep) State().parsed.clear();
}

// The templates are destroyed while their handles are still at hand; failed ones have none and are
// skipped. Dropping the resolved paths and listings lets later loads see files that changed on
// disk. The root, the loaders and the parsed files stay.
void Resources::UnloadAll() {
    ResourceState& state = State();
    for (auto& [file, ref] : state.templates)
        if (GameObject* root = ref.Get()) World::Destroy(*root);
    state.templates.clear();
    state.templatesByPath.clear();
    state.templatePaths.clear();
    state.assets.clear();
    state.resolved.clear();
    state.folders.clear();
    state.missingTemplates.clear();
}

} // namespace Engine
