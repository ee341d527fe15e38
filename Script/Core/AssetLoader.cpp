/*
 * Forwards loads to the engine's resources and hands out raw pointers; folder loads leave
 * LoadCount unchanged.
 */
#include "Script/Core/AssetLoader.h"

#include "Engine/Resources/Resources.h"

namespace GameUtility {
namespace {
int loads = 0;
} // namespace

AssetBase* AssetLoader::Load(const std::string& path) {
    // Counted before the load, so a request that finds nothing counts too.
    ++loads;
    return Engine::Resources::Load<AssetBase>(path).Get();
}

std::vector<AssetBase*> AssetLoader::LoadFolder(const std::string& folder) {
    std::vector<AssetBase*> assets;
    for (const Engine::Ref<AssetBase>& asset : Engine::Resources::LoadAll<AssetBase>(folder)) assets.push_back(asset.Get());
    return assets;
}

int AssetLoader::LoadCount() { return loads; }

} // namespace GameUtility
