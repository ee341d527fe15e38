#pragma once
#include "Engine/Core/Component.h"

namespace Engine {

template <typename T> class FieldList;

// Marks the object sounds are heard from; the mix is flat, so it carries no settings yet.
class AudioListener : public Component {
public:
    static void DeclareFields(FieldList<AudioListener>&) {}
};

} // namespace Engine
