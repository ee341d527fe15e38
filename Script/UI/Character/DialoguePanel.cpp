/*
 * Registers DialoguePanel with the engine; it adds no behaviour here.
 */
#include "Script/UI/Character/DialoguePanel.h"

ENGINE_REGISTER_TYPE(DialoguePanel)
