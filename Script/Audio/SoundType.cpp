/*
 * Gives each sound type the name that starts its preference keys and log messages.
 */
#include "Script/Audio/SoundType.h"

namespace Manager {

const char* SoundTypeName(SoundType type) {
    switch (type) {
    case SoundType::BGM: return "BGM";
    case SoundType::UI: return "UI";
    case SoundType::Effect: return "Effect";
    }
    return "";
}

} // namespace Manager
