#pragma once
#include <cstdint>
#include <functional>
#include <glm/vec3.hpp>
#include <string>

namespace Manager {

// The sound types; their names form the preference keys ("BGMIsMute", "UIVolume" ...).
enum class SoundType : std::int32_t { BGM = 0, UI = 1, Effect = 2 };

const char* SoundTypeName(SoundType type);

// One playback request.
struct PlayParams {
    PlayParams(SoundType type, std::string name, bool isLoop, std::function<void()> cb)
        : type(type), clipName(std::move(name)), isLoop(isLoop), endCallback(std::move(cb)) {}
    // A positioned sound; nothing calls it.
    PlayParams(SoundType type, std::string name, bool is3d, glm::vec3 pos, bool isLoop, std::function<void()> cb)
        : type(type), clipName(std::move(name)), isLoop(isLoop), endCallback(std::move(cb)), is3d(is3d), pos(pos) {}

    SoundType type;
    std::string clipName;
    bool isLoop;
    // Called when a pooled sound has ended or was stopped; never for music.
    std::function<void()> endCallback;
    bool is3d = false;
    glm::vec3 pos{0, 0, 0};
};

} // namespace Manager
