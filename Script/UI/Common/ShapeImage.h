#pragma once
#include "Engine/Core/Reflection.h"
#include "Engine/UI/Image.h"

// An image whose top edge is shifted sideways, turning its rectangle into a slanted parallelogram.
class ShapeImage : public Engine::Image {
public:
    // How far the top edge moves right, in the image's local units (negative moves it left).
    float offset = 0.0f;

    static void DeclareFields(Engine::FieldList<ShapeImage>& f) {
        Image::DeclareFields(f);
        f.Add("offset", &ShapeImage::offset);
    }

protected:
    void OnPopulateMesh(Engine::Mesh& mesh) override;
};
