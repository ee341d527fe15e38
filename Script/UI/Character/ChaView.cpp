/*
 * Registers ChaView with the engine; it adds no behaviour here.
 */
#include "Script/UI/Character/ChaView.h"

ENGINE_REGISTER_TYPE(ChaView)
