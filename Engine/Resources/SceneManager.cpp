/*
 * Loads scenes by their index in a build list and puts the new one in place of the old. LoadScene
 * and LoadSceneAsync share two steps: BuildScene creates the objects without running them, and
 * Activate unloads the other scenes and runs the new one. The asynchronous way puts frames between
 * the steps and can be held there. A scene that fails to build never reaches Activate, so the
 * current one carries on.
 */
#include "Engine/Resources/SceneManager.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Scheduler.h"
#include "Engine/Core/World.h"
#include "Engine/Resources/Resources.h"
#include "Engine/Resources/TemplateLoader.h"

namespace Engine {
namespace {

struct SceneState {
    std::vector<std::string> buildList;
    // Kept apart from the list because an empty list can also be the result of a read.
    bool buildListRead = false;
    Event<const Scene&, const Scene&> changed;
};

SceneState& State() {
    static SceneState state;
    return state;
}

void ReadBuildList() {
    SceneState& state = State();
    // Set before reading, so a missing or malformed file is reported once and leaves the list
    // empty until Reset or SetBuildList.
    state.buildListRead = true;
    state.buildList.clear();
    Json json;
    if (!Resources::ReadJson("Scenes/BuildSettings", json)) return;
    auto scenes = json.find("scenes");
    if (!json.is_object() || scenes == json.end() || !scenes->is_array()) {
        Log::Error("Scenes/BuildSettings: \"scenes\" must be an array of scene paths");
        return;
    }
    for (const Json& path : *scenes) {
        // Entries that are not strings are left out, and those after them move up: ["A", 5, "B"]
        // puts "B" at index 1.
        if (path.is_string()) state.buildList.push_back(path.get<std::string>());
        else Log::Error("Scenes/BuildSettings: every scene entry must be a path string");
    }
}

// Builds the scene's objects, held inactive; null (logged) when it cannot be loaded.
Scene* BuildScene(int buildIndex) {
    const auto& list = SceneManager::BuildList();
    if (buildIndex < 0 || buildIndex >= int(list.size())) {
        Log::Error("LoadScene: no scene with build index " + std::to_string(buildIndex) + " (the build list has " +
                   std::to_string(list.size()) + ")");
        return nullptr;
    }
    const std::string& path = list[std::size_t(buildIndex)];
    Json json;
    if (!Resources::ReadJson(path, json)) return nullptr;
    // "Scenes/Battle" gives "Battle". Without a slash, find_last_of returns npos, and adding 1
    // wraps to 0, which keeps the whole path.
    std::string name = path.substr(path.find_last_of('/') + 1);
    if (json.is_object() && json.contains("name") && json["name"].is_string()) name = json["name"].get<std::string>();
    Scene& scene = World::CreateScene(name, buildIndex);
    LoadContext context;
    if (!TemplateLoader::BuildScene(json, scene, context)) {
        std::string message = "Scene \"" + path + "\" failed to load:";
        for (const std::string& error : context.errors) message += "\n  " + error;
        Log::Error(message);
        // Objects built before the error are already in the scene, so it is unloaded as a whole.
        World::UnloadScene(scene);
        return nullptr;
    }
    return &scene;
}

void Activate(Scene& next) {
    Scene& previous = World::ActiveScene();
    for (Scene* scene : World::LoadedScenes())
        if (scene != &next && scene != &World::PersistentScene()) World::UnloadScene(*scene);
    // Comes before RunScene, so code that runs there and asks for the active scene gets the new
    // one.
    World::SetActiveScene(next);
    World::RunScene(next);
    State().changed.Invoke(previous, next);
}

} // namespace

// Lets the load routine reach the operation's private result.
class SceneLoader {
public:
    // Takes the operation by value: the coroutine's own copy keeps it alive when the caller drops
    // the returned one.
    static Routine Run(std::shared_ptr<SceneLoadOperation> operation) {
        // Gives the caller of LoadSceneAsync time to clear allowSceneActivation before anything is
        // built.
        co_await WaitNextFrame();
        Scene* scene = BuildScene(operation->BuildIndex());
        if (!scene) {
            operation->Finish(false);
            co_return;
        }
        // Progress passes through 0.9 even when nothing holds the scene back. The flag is looked
        // at again each frame.
        operation->Held();
        while (!operation->allowSceneActivation) co_await WaitNextFrame();
        Activate(*scene);
        // The switch happens in the middle of a frame that is about to be drawn: start the new
        // scene now, so that frame shows it set up rather than bare.
        World::RunPendingStarts();
        operation->Finish(true);
    }
};

Event<const Scene&, const Scene&>& SceneManager::activeSceneChanged() { return State().changed; }

Scene& SceneManager::ActiveScene() { return World::ActiveScene(); }

const std::string& SceneManager::ActiveSceneName() { return World::ActiveScene().Name(); }

const std::vector<std::string>& SceneManager::BuildList() {
    if (!State().buildListRead) ReadBuildList();
    return State().buildList;
}

// Marked as read so that BuildList does not replace the given list with the file's.
void SceneManager::SetBuildList(std::vector<std::string> scenePaths) {
    State().buildList = std::move(scenePaths);
    State().buildListRead = true;
}

std::shared_ptr<SceneLoadOperation> SceneManager::LoadSceneAsync(int buildIndex) {
    auto operation = std::make_shared<SceneLoadOperation>(buildIndex);
    Scheduler::StartFree(SceneLoader::Run(operation));
    return operation;
}

bool SceneManager::LoadScene(int buildIndex) {
    Scene* scene = BuildScene(buildIndex);
    if (scene) Activate(*scene);
    return scene != nullptr;
}

// Also drops the listeners of activeSceneChanged.
void SceneManager::Reset() {
    State().buildList.clear();
    State().buildListRead = false;
    State().changed.Clear();
}

} // namespace Engine
