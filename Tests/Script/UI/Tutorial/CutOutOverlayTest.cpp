/*
 * Checks the geometry of the dimming overlay that leaves a hole over a target, and the guide that
 * shrinks onto one. Each test starts a headless engine at 60 frames a second and builds the
 * overlay and target side by side under one world canvas, so positions can be worked out by hand.
 * The mesh is built directly into a local object, with no rendering needed. The hole is read
 * either from the overlay's stored corners or from the mesh vertices.
 */
#include <gtest/gtest.h>

#include "Engine/Core/Application.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Platform/Display.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Tests/Script/HeadlessEngine.h"
#include "Script/UI/Tutorial/HollowOutMask.h"
#include "Script/UI/Tutorial/RectGuidanceController.h"

namespace {

Engine::RectTransform& Rect(Engine::GameObject& object) { return dynamic_cast<Engine::RectTransform&>(object.GetTransform()); }

// An overlay of 800 by 600 with its pivot at the centre on a world canvas, and a target of 100 by 50.
class CutOutOverlayTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameTest::StartHeadlessEngine(1.0f / 60.0f);
        canvas = Engine::GameObject::CreateWith<Engine::RectTransform>("canvas");
        canvas->AddComponent<Engine::Canvas>()->renderMode = Engine::RenderMode::WorldSpace;
        Rect(*canvas).SetSizeDelta({800, 600});
        overlayObject = Engine::GameObject::CreateWith<Engine::RectTransform>("overlay", &canvas->GetTransform());
        Rect(*overlayObject).SetSizeDelta({800, 600});
        overlay = overlayObject->AddComponent<HollowOutMask>().Get();
        target = Engine::GameObject::CreateWith<Engine::RectTransform>("target", &canvas->GetTransform());
        Rect(*target).SetSizeDelta({100, 50});
        // The target's box therefore runs from (50, -75) to (150, -25), the numbers used
        // throughout the tests.
        Rect(*target).SetAnchoredPosition({100, -50});
    }
    void TearDown() override { GameTest::StopHeadlessEngine(); }

    Engine::Mesh Mesh() {
        Engine::Mesh mesh;
        overlay->BuildMesh(mesh);
        return mesh;
    }

    Engine::Ref<Engine::GameObject> canvas, overlayObject, target;
    // Borrowed from the component on overlayObject, so it must not be used after that object is
    // gone.
    HollowOutMask* overlay = nullptr;
};

TEST_F(CutOutOverlayTest, WithoutATargetTheOverlayIsOnePlainQuad) {
    const Engine::Mesh mesh = Mesh();
    EXPECT_EQ(mesh.vertices.size(), 4u);
    EXPECT_EQ(mesh.indices.size(), 6u);
}

TEST_F(CutOutOverlayTest, ATargetGivesEightVerticesFramingTheHoleInItsOrder) {
    overlay->color = Engine::Color(0, 0, 0, 0.5f);
    overlay->SetTarget(&Rect(*target));
    EXPECT_EQ(overlay->TargetMin(), glm::vec3(50, -75, 0)) << "measured within the call";
    EXPECT_EQ(overlay->TargetMax(), glm::vec3(150, -25, 0));
    const Engine::Mesh mesh = Mesh();
    // The outer corners come first, clockwise from the top left, then the hole's corners in the
    // same order. Vertex i + 4 is thus the hole corner facing outer corner i.
    const std::vector<glm::vec2> expected = {{-400, 300}, {400, 300}, {400, -300}, {-400, -300},
                                             {50, -25},   {150, -25}, {150, -75},  {50, -75}};
    ASSERT_EQ(mesh.vertices.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(mesh.vertices[i].position, expected[i]) << "vertex " << i;
        EXPECT_EQ(mesh.vertices[i].color, glm::vec4(0, 0, 0, 0.5f));
    }
    // Two triangles for each side of the frame, in the order top, right, bottom, left. No triangle
    // joins hole corners alone, which is what leaves the middle open.
    EXPECT_EQ(mesh.indices, (std::vector<int>{4, 0, 1, 4, 1, 5, 5, 1, 2, 5, 2, 6, 6, 2, 3, 6, 3, 7, 7, 3, 0, 7, 0, 4}));
}

TEST_F(CutOutOverlayTest, AGivenBoxIsKeptAndTheMeasuredOneStaysWhereTheTargetWas) {
    // Bounds takes a centre and a size, so this box runs from -10 to 10 although the target lies
    // elsewhere.
    overlay->SetBouds(&Rect(*target), Engine::Bounds{{0, 0, 0}, {20, 20, 0}});
    EXPECT_EQ(overlay->TargetMin(), glm::vec3(-10, -10, 0));
    // A box whose minimum corner is zero counts as none and is measured.
    overlay->SetBouds(&Rect(*target), Engine::Bounds{{5, 5, 0}, {10, 10, 0}});
    // Centre 5 minus half of 10 is the zero corner, so the box is ignored and the target's own is
    // used.
    EXPECT_EQ(overlay->TargetMin(), glm::vec3(50, -75, 0));
    Rect(*target).SetAnchoredPosition({-100, 0});
    Engine::Application::RunFrame();
    // A fresh measurement would give (-150, -25); the frame does not take one.
    EXPECT_EQ(overlay->TargetMin(), glm::vec3(50, -75, 0));
}

TEST_F(CutOutOverlayTest, AHoleOutsideTheOverlayIsNotClipped) {
    Rect(*target).SetAnchoredPosition({420, 0});
    overlay->SetTarget(&Rect(*target));
    // Vertex 5 is the hole's top right corner: 420 + 50 and 0 + 25, well past the overlay's right
    // edge at 400.
    EXPECT_EQ(Mesh().vertices[5].position, glm::vec2(470, 25));
}

TEST_F(CutOutOverlayTest, AGuideOnATargetTwiceAsWideAsHighShrinksToThatShape) {
    Engine::Ref<Engine::GameObject> guide = Engine::GameObject::CreateWith<Engine::RectTransform>("guide", &canvas->GetTransform());
    auto image = guide->AddComponent<Engine::Image>();
    auto controller = guide->AddComponent<RectGuidanceController>();
    Engine::Application::RunFrame();
    EXPECT_EQ(image->material, nullptr) << "nothing happens before a target is given";
    controller->SetTarget(&Rect(*target));
    ASSERT_NE(image->material, nullptr);
    EXPECT_EQ(image->material->GetVector("_Center"), glm::vec4(100, -50, 0, 0));
    // From the centre at x = 100 the canvas's far left edge at -400 is 500 away, so a smaller half
    // width would already cut into the view.
    EXPECT_GE(image->material->GetFloat("_SliderX"), 500.0f) << "starting at least as large as the canvas";
    // Two seconds of frames, enough for the shrinking to settle on the target's half size, 50 by
    // 25.
    for (int i = 0; i < 120; ++i) Engine::Application::RunFrame();
    EXPECT_NEAR(image->material->GetFloat("_SliderX"), 50.0f, 0.01f);
    EXPECT_NEAR(image->material->GetFloat("_SliderY"), 25.0f, 0.01f);
    EXPECT_NEAR(image->material->GetFloat("_SliderX"), 2.0f * image->material->GetFloat("_SliderY"), 0.02f);
}

} // namespace
