#pragma once
#include <functional>
#include <map>
#include <string>
#include "Script/DesignerScripts/Registry.h"
#include "Script/DesingerTables/Buff.h"

namespace DesingerTables::Tests {

// Two bound callbacks hold the same script when they wrap the same function or closure type.
template <typename Signature>
bool SameScript(const std::function<Signature>& a, const std::function<Signature>& b) {
    if (!a || !b || a.target_type() != b.target_type()) return false;
    using Pointer = Signature*;
    if (const Pointer* pa = a.template target<Pointer>()) return *pa == *b.template target<Pointer>();
    return true;
}

// Whether no two entries of a registry hold the same script, so a bound hook names exactly one key.
template <typename Callback>
bool AllDistinct(const DesignerScripts::Registry<Callback>& registry) {
    const auto keys = registry.Keys();
    for (std::size_t i = 0; i < keys.size(); ++i)
        for (std::size_t j = i + 1; j < keys.size(); ++j)
            if (SameScript(*registry.Find(keys[i]), *registry.Find(keys[j]))) return false;
    return true;
}

// How many buff rows bind each key of the registry in the slot that hookOf reads.
template <typename Callback, typename HookOf>
std::map<std::string, int> CountBound(const DesignerScripts::Registry<Callback>& registry, HookOf hookOf) {
    std::map<std::string, int> counts;
    for (const auto& [key, model] : Buff::data) {
        const Callback hook = hookOf(model);
        if (!hook) continue;
        for (const std::string& name : registry.Keys())
            if (SameScript(hook, *registry.Find(name))) ++counts[name];
    }
    return counts;
}

} // namespace DesingerTables::Tests
