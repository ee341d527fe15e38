/*
 * Writes an integer as decimal digits into a text, when one is set.
 */
#include "Script/UI/Hud/ChaDefValue.h"
#include <string>

ENGINE_REGISTER_TYPE(ChaDefValue)

void ChaDefValue::UpdateValue(int value) {
    if (text) text->text = std::to_string(value);
}
