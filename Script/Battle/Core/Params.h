#pragma once
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>
#include "Engine/Core/Any.h"

namespace Battle {

using ObjectArray = Engine::AnyArray;
// Design rows hand their parameter arrays around by pointer: shared by every use, never written.
using Params = std::shared_ptr<const ObjectArray>;
using ParamMap = std::map<std::string, Engine::Any>;
using ParamMapRef = std::shared_ptr<ParamMap>;

// A parameter of the wrong kind, or a required one that is missing: a fault of the content.
class ParamError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline Params MakeParams(ObjectArray values = {}) { return std::make_shared<const ObjectArray>(std::move(values)); }
inline Params EmptyParams() {
    static const Params empty = MakeParams();
    return empty;
}

inline std::size_t ParamCount(const Params& params) { return params ? params->size() : 0; }
inline bool HasParam(const Params& params, std::size_t index) { return ParamCount(params) > index; }

// Reads entry index as exactly T; an int is never read as a float or the reverse.
template <typename T>
const T& ParamAt(const Params& params, std::size_t index) {
    if (!HasParam(params, index)) throw ParamError("missing parameter " + std::to_string(index));
    const T* value = (*params)[index].template TryGet<T>();
    if (!value)
        throw ParamError("parameter " + std::to_string(index) + " is " + (*params)[index].Kind() + ", expected " +
                         Engine::KindName(typeid(T)));
    return *value;
}

// Entry index as T, or the default when the array is too short.
template <typename T>
T ParamOr(const Params& params, std::size_t index, T fallback) {
    if (!HasParam(params, index)) return fallback;
    return ParamAt<T>(params, index);
}

// Exact-kind lookup in a parameter map; none when the key is missing.
template <typename T>
const T* MapValue(const ParamMap& map, const std::string& key) {
    auto it = map.find(key);
    if (it == map.end()) return nullptr;
    const T* value = it->second.template TryGet<T>();
    if (!value) throw ParamError("value \"" + key + "\" is " + it->second.Kind() + ", expected " + Engine::KindName(typeid(T)));
    return value;
}

} // namespace Battle
