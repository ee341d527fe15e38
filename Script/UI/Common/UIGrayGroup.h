#pragma once
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Reflection.h"
#include "Engine/UI/Image.h"

// Greys a group of images at once (cards that cannot be used or afforded), or restores them.
// The group is the images that were active when it first started; texts are not part of it.
class UIGrayGroup : public Engine::Component {
public:
    // The images of the group, gathered once and never refreshed.
    std::vector<Engine::Ref<Engine::Image>> imgs;

    // Gives the gathered images the renderer's grey look, which stands in for a grey material.
    void SetGray();
    // Takes the grey look off exactly the images that SetGray greyed.
    void SetNormal();
    bool IsGray() const { return _gray; }

    static void DeclareFields(Engine::FieldList<UIGrayGroup>&) {}

protected:
    void Start() override { EnsureImages(); }

private:
    void EnsureImages();
    void SetImgs();

    bool _gathered = false;
    bool _gray = false;
};
