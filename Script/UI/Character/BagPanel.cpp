/*
 * Registers BagPanel with the engine; it adds no behaviour here.
 */
#include "Script/UI/Character/BagPanel.h"

ENGINE_REGISTER_TYPE(BagPanel)
