/*
 * Registers ChaPanel with the engine; it adds no behaviour here.
 */
#include "Script/UI/Character/ChaPanel.h"

ENGINE_REGISTER_TYPE(ChaPanel)
