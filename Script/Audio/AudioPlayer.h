#pragma once
#include <string>

#include "Engine/Core/Scene.h"
#include "Script/Core/PersistentSingleton.h"

namespace Manager {

// Chooses and starts the looped music of each scene as the active scene changes.
class AudioPlayer : public GameUtility::PersistentSingleton<AudioPlayer> {
public:
    inline static const std::string BattleTrack = "battle";
    inline static const std::string MenuTrack = "main";

    std::string currBgm;

    const Engine::Scene* currScene() const { return _currScene; }
    void currScene(const Engine::Scene& scene);
    void OnSceneChanged(const Engine::Scene& oldScene, const Engine::Scene& newScene);
    void PlayBgm(const Engine::Scene& scene);

    static void DeclareFields(Engine::FieldList<AudioPlayer>&) {}

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // The active scene is alive while recorded, so a newly loaded scene never shares its address.
    const Engine::Scene* _currScene = nullptr;
};

} // namespace Manager
