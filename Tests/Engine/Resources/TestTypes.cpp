/*
 * Registers the test assets and components so that resource files can name their types.
 */
#include "Tests/Engine/Resources/TestTypes.h"

using namespace EngineTest;

ENGINE_REGISTER_TYPE(TestSkill)
ENGINE_REGISTER_TYPE(ValueAsset)
ENGINE_REGISTER_TYPE(CappedAsset)
ENGINE_REGISTER_TYPE(DeckAsset)
ENGINE_REGISTER_TYPE(TestMarker)
ENGINE_REGISTER_TYPE(TestUnitView)
ENGINE_REGISTER_TYPE(TestRectTransform)
