#pragma once
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/Core/Object.h"
#include "Script/Core/AssetBase.h"

namespace GameUtility {

// The game's door to the engine's data assets: synchronous loads by resource path and name-keyed caching.
class AssetLoader {
public:
    // The asset at folder + name, or null.
    static AssetBase* Load(const std::string& path);
    static std::vector<AssetBase*> LoadFolder(const std::string& folder);
    // How many loads were asked for so far; lets callers see whether a cache was hit.
    static int LoadCount();

    // Cache step shared by the config and data caches: a live entry is taken, otherwise the asset is
    // loaded and stored (also when missing, so the next request loads again); another type gives null.
    template <typename T>
    static T* Cached(std::map<std::string, Engine::Ref<AssetBase>>& cache, const std::string& name,
                     const std::string& folder) {
        auto found = cache.find(name);
        AssetBase* taken = nullptr;
        if (found != cache.end() && found->second) taken = found->second.Get();
        else {
            taken = Load(folder + name);
            cache[name] = Engine::Ref<AssetBase>(taken);
        }
        return dynamic_cast<T*>(taken);
    }

    template <typename T>
    static std::vector<T*> LoadAll(const std::string& folder) {
        std::vector<T*> typed;
        for (AssetBase* asset : LoadFolder(folder))
            if (T* match = dynamic_cast<T*>(asset)) typed.push_back(match);
        return typed;
    }
};

// For accessors that read a field of an asset the content must ship: a missing one is a content fault.
template <typename T>
T& Require(T* asset, const std::string& what) {
    if (!asset) throw std::runtime_error("missing asset " + what);
    return *asset;
}

} // namespace GameUtility
