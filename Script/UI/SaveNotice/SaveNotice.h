#pragma once
#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Reflection.h"
#include "Engine/UI/Text.h"

namespace Manager {

// The start screen's box that tells the player which save files were reset and which entries were
// kept for a later version; hidden when the saves loaded whole.
class SaveNotice : public Engine::Component {
public:
    inline static const std::string Title = "存档提示";

    Engine::Ref<Engine::Text> text;

    // Shows what the save files' loading reported since the player was last told, or hides the box.
    void ShowReport();

    static void DeclareFields(Engine::FieldList<SaveNotice>& f) { f.Add("text", &SaveNotice::text); }
};

} // namespace Manager
