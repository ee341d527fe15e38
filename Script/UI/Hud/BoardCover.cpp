#include "Script/UI/Hud/BoardCover.h"

#include "Script/Battle/Managers/ActorManager.h"
#include "Script/Battle/SceneVariants.h"
#include "Engine/Core/GameObject.h"

ENGINE_REGISTER_TYPE(BoardCover)

void BoardCover::LateUpdate() {
    ++_frames;
    const Engine::Ref<Battle::ActorManager>& actors = Battle::SceneVariants::actorManager;
    if (actors && actors->AllCreated()) ++_readyFrames;
    // The frame after the last set-up, new widgets have refreshed and the portraits have loaded.
    if (_readyFrames >= 2 || _frames >= MaxFrames) GetGameObject().SetActive(false);
}
