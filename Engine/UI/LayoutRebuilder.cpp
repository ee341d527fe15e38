/*
 * Walks down an interface tree from a given root, settling each rectangle's place, size and
 * children's layout before entering those children.
 */
#include "Engine/UI/LayoutRebuilder.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/UI/ContentSizeFitter.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/RectTransform.h"

namespace Engine {

namespace {
void Rebuild(RectTransform& node) {
    GameObject& object = node.GetGameObject();
    node.UpdatePlacement();
    if (auto fitter = object.GetComponent<ContentSizeFitter>(); fitter && fitter->IsActiveAndEnabled()) {
        // Width first: a wrapped text's height depends on it.
        fitter->Fit(0);
        fitter->Fit(1);
    }
    // Must follow the fitter, because Arrange divides up the size that the fitter has just set.
    if (auto group = object.GetComponent<LayoutGroup>(); group && group->IsActiveAndEnabled())
        Guarded("layout group", [&] { group->Arrange(); });
    for (Transform* child : node.Children()) {
        auto* rect = FastCast<RectTransform>(child);
        if (rect && child->GetGameObject().ActiveSelf()) Rebuild(*rect);
    }
}
} // namespace

void LayoutRebuilder::RebuildTree(RectTransform& root) {
    // The walk only goes down, so the rectangles above the root are placed here first.
    root.UpdatePlacementChain();
    Rebuild(root);
}

} // namespace Engine
