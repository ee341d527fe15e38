#pragma once
#include <string>
#include <string_view>
#include "Script/Battle/Core/ObjectRef.h"

namespace Battle {

// Puts a copy of a look template under a unit's view container, reset to its origin.
// A missing template is a warning: the unit still works without its look.
void AttachLook(const ObjectRef& container, const std::string& path, std::string_view unitKind);

} // namespace Battle
