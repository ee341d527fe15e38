#pragma once

namespace GameUtility {

// Registers the foundation's assets and components by their type names, once; the loaders of assets,
// templates and scenes create them by these names. Call before loading any resource.
void RegisterFoundationTypes();

} // namespace GameUtility
