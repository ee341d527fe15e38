#pragma once
#include "Engine/Core/AsyncOperation.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Scene.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {

// A scene load: progress stops at 0.9 while allowSceneActivation is false.
class SceneLoadOperation : public AsyncOperation {
public:
    explicit SceneLoadOperation(int buildIndex) : _buildIndex(buildIndex) {}
    int BuildIndex() const { return _buildIndex; }
    // False when the scene could not be loaded (logged); the operation still completes.
    bool Succeeded() const { return _succeeded; }

private:
    friend class SceneLoader;
    void Held() { SetProgress(0.9f); }
    void Finish(bool succeeded) {
        _succeeded = succeeded;
        Complete();
    }

    int _buildIndex;
    bool _succeeded = false;
};

// Scenes by build index from the build list (Scenes/BuildSettings.json under the resources).
class SceneManager {
public:
    // Raised after a new scene becomes the active one: (previous, new).
    static Event<const Scene&, const Scene&>& activeSceneChanged();

    static Scene& GetActiveScene() { return ActiveScene(); }
    static Scene& ActiveScene();
    static const std::string& ActiveSceneName();

    // The build list: resource paths of the scene files by build index.
    static const std::vector<std::string>& BuildList();
    static void SetBuildList(std::vector<std::string> scenePaths);

    // Loads in the next frame's scheduler tick, then activates once allowed: the old scenes'
    // objects are destroyed, the persistent root stays.
    static std::shared_ptr<SceneLoadOperation> LoadSceneAsync(int buildIndex);
    // Loads and activates at once; false when the scene is missing or malformed.
    static bool LoadScene(int buildIndex);

    static void Reset();
};

} // namespace Engine
