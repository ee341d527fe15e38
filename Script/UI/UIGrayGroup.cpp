/*
 * Greys the graphics under an object by overwriting their colours, keeping the originals so that
 * the way back is exact.
 */
#include "UI/UIGrayGroup.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Reflection.h"

ENGINE_REGISTER_TYPE(UIGrayGroup)

void UIGrayGroup::SetGray() {
    if (_gray) return;  // greying twice would lose the original colours
    _gray = true;
    _kept.clear();
    for (const auto& graphic : GetComponentsInChildren<Engine::Graphic>(true)) {
        _kept.push_back(Kept{graphic, graphic->color});
        const Engine::Color c = graphic->color;
        // The weights add up to 1 and 0.6 then dims the result: white turns into 0.6 grey.
        const float luma = (0.299f * c.r + 0.587f * c.g + 0.114f * c.b) * 0.6f;
        graphic->color = Engine::Color(luma, luma, luma, c.a);
    }
}

void UIGrayGroup::SetNormal() {
    for (const Kept& kept : _kept)
        if (kept.graphic) kept.graphic->color = kept.color;
    _kept.clear();
    _gray = false;
}
