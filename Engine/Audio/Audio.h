#pragma once
#include "Engine/Audio/AudioBackend.h"

#include <memory>

namespace Engine {

// The process's audio output. Starts as a recording null backend, so nothing opens a device
// unless the window build asks for one.
class Audio {
public:
    static AudioBackend& Backend();
    static void SetBackend(std::unique_ptr<AudioBackend> backend);
    // Tries the sound device and falls back to the null backend; true when a device opened.
    static bool OpenDevice();
    static void Shutdown();
};

} // namespace Engine
