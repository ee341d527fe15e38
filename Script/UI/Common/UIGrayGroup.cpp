/*
 * Switches the grey flag on a list of child images, which is gathered by Start or by an earlier
 * call of SetGray or SetNormal.
 */
#include "Script/UI/Common/UIGrayGroup.h"

#include "Engine/Core/GameObject.h"

ENGINE_REGISTER_TYPE(UIGrayGroup)

void UIGrayGroup::SetGray() {
    EnsureImages();
    _gray = true;
    for (const auto& img : imgs)
        if (img) img->grey = true;
}

void UIGrayGroup::SetNormal() {
    EnsureImages();
    _gray = false;
    for (const auto& img : imgs)
        if (img) img->grey = false;
}

void UIGrayGroup::EnsureImages() {
    if (_gathered) return;
    SetImgs();
}

void UIGrayGroup::SetImgs() {
    // Set even when no image is found, so an empty group is not searched again.
    _gathered = true;
    imgs.clear();
    for (const auto& img : GetComponentsInChildren<Engine::Image>(false)) imgs.push_back(img);
}
