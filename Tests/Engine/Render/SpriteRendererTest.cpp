/*
 * Renders a whole scene, from camera and sprite component to pixels, to check how a sprite's fill
 * amount shows on screen. The fixture builds a fresh world for each test, and Brightness draws it
 * into a new software target and returns one pixel. A test can therefore change the component
 * between calls without rebuilding the scene.
 */
#include "Engine/Core/GameObject.h"
#include "Engine/Core/World.h"
#include "Engine/Platform/Display.h"
#include "Engine/Render/Camera.h"
#include "Engine/Platform/SceneRenderer.h"
#include "Engine/Render/SdlRenderBackend.h"
#include "Engine/Render/SpriteRenderer.h"

#include <SDL.h>
#include <gtest/gtest.h>

using namespace Engine;

namespace {

// A one-unit white square filling a 100x100 screen through an orthographic camera.
class SpriteRendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        World::Reset();
        Screen::SetSize(100, 100);
        Ref<GameObject> eye = GameObject::Create("Main Camera");
        eye->GetTransform().SetPosition({0, 0, -10});
        // The orthographic size is half the view height, so 0.5 shows one unit, which the square
        // fills exactly on a square screen.
        eye->AddComponent<Camera>()->orthographicSize = 0.5f;
        _texture = Texture::Solid(100, 100, 0xFFFFFFFF, "white");
        _sprite = std::make_shared<Sprite>(_texture, glm::ivec4(0, 0, 100, 100));
        square = GameObject::Create("square")->AddComponent<SpriteRenderer>();
        // The component gets a Ref made from the raw pointer, while _sprite keeps the sprite owned
        // for the fixture's lifetime.
        square->sprite = Ref<Sprite>(_sprite.get());
    }
    void TearDown() override { World::Reset(); }

    // Brightness of the pixel at x, y counted from the top-left corner.
    int Brightness(int x, int y) {
        auto backend = SdlRenderBackend::Software(100, 100);
        backend->Clear({0, 0, 0, 1});
        SceneRenderer::PrepareFrame();
        SceneRenderer::Render(*backend);
        SDL_Surface* target = backend->Target();
        // Reads the red byte alone, which is enough for white on black.
        return static_cast<std::uint8_t*>(target->pixels)[y * target->pitch + x * 4];
    }

    Ref<SpriteRenderer> square;

private:
    std::shared_ptr<Texture> _texture;
    std::shared_ptr<Sprite> _sprite;
};

TEST_F(SpriteRendererTest, FillAmountDrawsTheSpriteFromItsBottomEdgeUp) {
    struct Case {
        float fill;
        bool topShown, bottomShown;
    };
    // At 0.5 the lower half is drawn, so row 10 is dark and row 90 bright. Zero draws nothing, and
    // 2.0 must look the same as 1.0.
    for (const Case& c : {Case{1.0f, true, true}, Case{0.5f, false, true}, Case{0.0f, false, false}, Case{2.0f, true, true}}) {
        square->fillAmount = c.fill;
        EXPECT_EQ(Brightness(50, 10) > 200, c.topShown) << "fill " << c.fill;
        EXPECT_EQ(Brightness(50, 90) > 200, c.bottomShown) << "fill " << c.fill;
    }
}

} // namespace
