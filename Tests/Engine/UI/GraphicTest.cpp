#include "Tests/Engine/UI/UiFixture.h"

#include <SDL.h>

#include "Engine/Platform/SceneRenderer.h"
#include "Engine/Render/SdlRenderBackend.h"
#include "Engine/Render/Font.h"
#include "Engine/UI/Text.h"

using namespace Engine;

namespace {

// A graphic with its own mesh: one triangle over the left half of its rectangle.
class Wedge : public Graphic {
protected:
    void OnPopulateMesh(Mesh& mesh) override {
        Rect r = GetRectTransform().GetRect();
        glm::vec4 c = color.ToVec4();
        mesh.vertices = {{{r.x, r.y}, c, {}}, {{r.x, r.y + r.height}, c, {}}, {{r.x + r.width * 0.5f, r.y}, c, {}}};
        mesh.indices = {0, 1, 2};
    }
};

// Moves the second vertex sideways, as a slanted image would.
class Slant : public MeshModifier {
public:
    float offset = 0.0f;
    void ModifyMesh(Mesh& mesh) override {
        if (mesh.vertices.size() > 1) mesh.vertices[1].position.x += offset;
    }
};

class Faulty : public MeshModifier {
public:
    void ModifyMesh(Mesh&) override { throw std::runtime_error("bad mesh"); }
};

class GraphicTest : public UiTest::UiWorld {};

TEST_F(GraphicTest, CustomMeshPassesThroughEnabledModifiersInOrder) {
    auto object = Box("wedge", Root(), {100, 40});
    auto wedge = object->AddComponent<Wedge>();
    auto first = object->AddComponent<Slant>();
    auto second = object->AddComponent<Slant>();
    first->offset = 10;
    second->offset = 5;
    Mesh mesh;
    wedge->BuildMesh(mesh);
    ASSERT_EQ(mesh.vertices.size(), 3u);
    EXPECT_FLOAT_EQ(mesh.vertices[1].position.x, -50 + 15);
    second->SetEnabled(false);
    wedge->BuildMesh(mesh);
    EXPECT_FLOAT_EQ(mesh.vertices[1].position.x, -50 + 10);

    // A throwing modifier is logged; the graphic keeps the mesh built so far.
    object->AddComponent<Faulty>();
    LogCapture log;
    wedge->BuildMesh(mesh);
    EXPECT_TRUE(log.Contains("bad mesh", LogLevel::Error));
    EXPECT_EQ(mesh.vertices.size(), 3u);
}

TEST_F(GraphicTest, PreRenderEventFiresBeforeLayoutAndDrawing) {
    auto object = Box("wedge", Root(), {100, 40});
    object->AddComponent<Wedge>()->color = {1, 0, 0, 1};
    int calls = 0;
    ListenerId id = Canvas::WillRenderCanvases().Add([&] {
        ++calls;
        RectOf(object).SetSizeDelta({200, 200});
    });
    auto backend = SdlRenderBackend::Software(540, 960);
    SceneRenderer::PrepareFrame();
    SceneRenderer::Render(*backend);
    Canvas::WillRenderCanvases().Remove(id);
    EXPECT_EQ(calls, 1);
    // The wedge was drawn at the size set just before drawing: 100x100 screen pixels from (220, 430).
    auto* pixels = static_cast<std::uint8_t*>(backend->Target()->pixels);
    int pitch = backend->Target()->pitch;
    auto red = [&](int x, int yUp) { return pixels[(960 - 1 - yUp) * pitch + x * 4]; };
    EXPECT_GT(red(230, 450), 200);
    EXPECT_LT(red(300, 440), 50);
}

TEST_F(GraphicTest, TextPreferredSizeFollowsWrapping) {
    if (Font::ResolvedPath().empty()) GTEST_SKIP() << "no CJK font installed";
    auto text = Box("label", Root(), {200, 50})->AddComponent<Text>();
    text->fontSize = 40;
    text->text = "一二三四五六七八";
    glm::vec2 wrapped = text->PreferredSize();
    text->horizontalOverflow = HorizontalWrapMode::Overflow;
    glm::vec2 oneLine = text->PreferredSize();
    EXPECT_NEAR(oneLine.x, wrapped.x, 1.0f);  // preferred width is always the unwrapped width
    EXPECT_GT(oneLine.x, 300.0f);
    EXPECT_GE(wrapped.y, 2 * oneLine.y - 1);  // at 200 units it needs at least two lines
}

} // namespace

TEST_F(GraphicTest, AMaterialCutOutLeavesItsRectangleUndrawn) {
    auto object = Box("dim", Root(), {400, 400});
    auto dim = object->AddComponent<Graphic>();
    dim->color = {1, 0, 0, 1};
    // Centred 100 canvas units right of the canvas's centre, 60 by 40 units.
    dim->material = std::make_shared<Material>();
    dim->material->SetVector("_Center", {100, 0, 0, 0});
    dim->material->SetFloat("_SliderX", 30);
    dim->material->SetFloat("_SliderY", 20);
    auto backend = SdlRenderBackend::Software(540, 960);
    SceneRenderer::PrepareFrame();
    SceneRenderer::Render(*backend);
    auto* pixels = static_cast<std::uint8_t*>(backend->Target()->pixels);
    int pitch = backend->Target()->pitch;
    auto red = [&](int x, int yUp) { return pixels[(960 - 1 - yUp) * pitch + x * 4]; };
    // Half scale on this screen: the cut-out is 30 by 20 pixels around (320, 480).
    EXPECT_LT(red(320, 480), 50) << "inside the cut-out";
    EXPECT_LT(red(333, 488), 50) << "inside the cut-out";
    EXPECT_GT(red(340, 480), 200) << "right of it";
    EXPECT_GT(red(320, 495), 200) << "above it";
    EXPECT_GT(red(270, 480), 200) << "the canvas's centre";
}
