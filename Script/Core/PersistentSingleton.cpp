/*
 * Cuts a type's name down to what follows its last "::", so "Manager::Loading" becomes "Loading".
 */
#include "Script/Core/PersistentSingleton.h"

namespace GameUtility {

std::string ShortTypeName(const std::type_info& type) {
    std::string name = Engine::TypeNameOf(type);
    size_t colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

} // namespace GameUtility
