#pragma once
#include <functional>

#include "Engine/Core/Transform.h"

namespace Manager {

// Fills lists of cells from a template, reusing the cells a list already has.
class ListUIHelper {
public:
    using ListItemInitCallback = std::function<void(Engine::Transform& transform, int index)>;

    // Makes the first `count` children of `list` active, filled cells and deactivates the rest; cells are never
    // destroyed. New cells after the first new one are copies of it when `isTempChild`.
    static void CreateListView(Engine::Transform& list, Engine::Transform& templateCell, int count,
                               const ListItemInitCallback& creator, bool isTempChild);
};

} // namespace Manager
