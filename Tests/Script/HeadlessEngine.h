#pragma once
#include <memory>

#include "Engine/Audio/Audio.h"
#include "Engine/Audio/NullAudioBackend.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Scheduler.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/World.h"
#include "Engine/Resources/Resources.h"

namespace GameTest {

// An empty world with fresh clocks and no routines, stepping headless frames of frameSeconds.
inline void StartHeadlessEngine(float frameSeconds = 1.0f / 60.0f) {
    Engine::World::Reset();
    Engine::Scheduler::Reset();
    Engine::Time::Reset();
    Engine::Application::Reset();
    Engine::Application::SetHeadless(true, frameSeconds);
}

// Undoes StartHeadlessEngine and drops every loaded resource.
inline void StopHeadlessEngine() {
    Engine::Time::SetTimeScale(1.0f);
    Engine::Scheduler::Reset();
    Engine::Resources::UnloadAll();
    Engine::World::Reset();
    Engine::Application::Reset();
}

// Replaces the audio device by a recording one with the given channel count; returns it.
inline Engine::NullAudioBackend* InstallRecordingAudio(int channels = 16) {
    auto backend = std::make_unique<Engine::NullAudioBackend>(channels);
    Engine::NullAudioBackend* recording = backend.get();
    Engine::Audio::SetBackend(std::move(backend));
    return recording;
}

} // namespace GameTest
