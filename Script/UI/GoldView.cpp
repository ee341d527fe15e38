/*
 * Writes an amount as plain digits into the text at "level/text"; when that node or its text
 * component is missing, it logs an error and changes nothing.
 */
#include "Script/UI/GoldView.h"

#include <string>
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Reflection.h"
#include "Engine/UI/Text.h"

ENGINE_REGISTER_TYPE(GoldView)

void GoldView::Setup(int count) {
    Engine::Transform* label = GetTransform().Find("level/text");
    Engine::Ref<Engine::Text> text = label ? label->GetGameObject().GetComponent<Engine::Text>() : Engine::Ref<Engine::Text>();
    if (!text) {
        Engine::Log::Error("GoldView: the template has no text at level/text");
        return;
    }
    text->text = std::to_string(count);
}
