#pragma once
#include "Engine/Core/Object.h"

#include <memory>
#include <string>

namespace Engine {

// A sound file (WAV or OGG) known by name; backends decode it when it is first played.
class AudioClip : public Object {
public:
    AudioClip(std::string name, std::string path, float length);
    // Reads the header to learn the length; null (and logged) when the file is missing or not a sound.
    static std::shared_ptr<AudioClip> Load(const std::string& path);
    ~AudioClip() override;

    const std::string& Name() const { return _name; }
    const std::string& Path() const { return _path; }
    // Seconds; 0 when unknown.
    float Length() const { return _length; }

private:
    std::string _name;
    std::string _path;
    float _length;
};

} // namespace Engine
