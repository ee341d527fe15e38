/*
 * Keeps the one backend in a function-local static that starts empty. Backend() fills it with a
 * null backend on demand, so a call after Shutdown gets a new one. Replacing or resetting the
 * backend destroys the old one, which ends references taken earlier.
 */
#include "Engine/Audio/Audio.h"

#include "Engine/Audio/NullAudioBackend.h"
#include "Engine/Audio/SdlAudioBackend.h"

namespace Engine {

namespace {
std::unique_ptr<AudioBackend>& Current() {
    static std::unique_ptr<AudioBackend> backend;
    return backend;
}
} // namespace

AudioBackend& Audio::Backend() {
    if (!Current()) Current() = std::make_unique<NullAudioBackend>();
    return *Current();
}

void Audio::SetBackend(std::unique_ptr<AudioBackend> backend) { Current() = std::move(backend); }

bool Audio::OpenDevice() {
    auto device = SdlAudioBackend::Open();
    if (!device) {
        SetBackend(std::make_unique<NullAudioBackend>());
        return false;
    }
    SetBackend(std::move(device));
    return true;
}

void Audio::Shutdown() { Current().reset(); }

} // namespace Engine
