#pragma once

namespace Engine {

class RectTransform;

// Runs the layout of an interface tree: size fitters, then layout groups, parents before children,
// and places every rectangle. Canvases run it before each draw; code that reads sizes right after
// changing contents calls it directly.
class LayoutRebuilder {
public:
    static void RebuildTree(RectTransform& root);
    static void ForceRebuildLayoutImmediate(RectTransform& root) { RebuildTree(root); }
};

} // namespace Engine
