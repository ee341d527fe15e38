#include "UI/Character/BagPanel.h"

ENGINE_REGISTER_TYPE(BagPanel)
