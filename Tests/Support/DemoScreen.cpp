/*
 * Builds a demo screen from code alone, drawing its own sprites pixel by pixel instead of loading
 * images. Small helpers place child rectangles, add labels and add rounded backgrounds; the public
 * functions combine them into panels, buttons, sliders and scroll lists, and Build lays these out
 * on one canvas. Sprites are stored in a process-wide list because images do not own them.
 * BuildIfNothingShown is the entry that leaves an existing screen alone.
 */
#include "Tests/Support/DemoScreen.h"

#include "Engine/Render/Camera.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasScaler.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/ContentSizeFitter.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/RectMask2D.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

// Sprites live as long as the process; images only hold weak handles to them.
std::vector<std::shared_ptr<Sprite>>& KeptSprites() {
    static std::vector<std::shared_ptr<Sprite>> sprites;
    return sprites;
}

std::shared_ptr<Sprite> Keep(std::shared_ptr<Sprite> sprite) {
    KeptSprites().push_back(sprite);
    return sprite;
}

// Coverage of a pixel by a rounded box, with a one-pixel soft edge.
float RoundedCoverage(float x, float y, float size, float radius) {
    // Finds the nearest point of the box shrunk by the radius; the distance to it decides the
    // coverage. With size 52 and radius 24, the pixel centre (0.5, 26) is 23.5 from (24, 26) and
    // gets 1, while the corner (0.5, 0.5) is about 33 away and gets 0. The radius must not exceed
    // half the size, or the clamp has its limits the wrong way round.
    float cx = std::clamp(x, radius, size - radius), cy = std::clamp(y, radius, size - radius);
    float distance = std::hypot(x - cx, y - cy);
    return std::clamp(radius - distance + 0.5f, 0.0f, 1.0f);
}

RectTransform& RectOf(const Ref<GameObject>& object) { return FastCastRef<RectTransform>(object->GetTransform()); }

// A child of fixed size. Objects passed to RectOf must have been created with a RectTransform, as
// here.
Ref<GameObject> Child(Transform& parent, const std::string& name, glm::vec2 position, glm::vec2 size) {
    auto object = GameObject::CreateWith<RectTransform>(name, &parent);
    RectOf(object).SetSizeDelta(size);
    RectOf(object).SetAnchoredPosition(position);
    return object;
}

// Follows the parent's size. The inset is added at the lower left and subtracted at the upper
// right, so {16, 16} leaves 16 free on all four sides.
Ref<GameObject> Stretched(Transform& parent, const std::string& name, glm::vec2 inset = glm::vec2(0.0f)) {
    auto object = GameObject::CreateWith<RectTransform>(name, &parent);
    RectOf(object).SetAnchors({0, 0}, {1, 1});
    RectOf(object).SetOffsetMin(inset);
    RectOf(object).SetOffsetMax(-inset);
    return object;
}

Ref<Text> Label(Transform& parent, const std::string& text, int size, Color color, TextAnchor alignment,
                glm::vec2 inset = glm::vec2(0.0f)) {
    auto label = Stretched(parent, "text", inset)->AddComponent<Text>();
    label->text = text;
    label->fontSize = size;
    label->color = color;
    label->alignment = alignment;
    // The text covers its parent, so it must let the pointer through; otherwise it would catch the
    // clicks meant for a button beneath it.
    label->raycastTarget = false;
    return label;
}

Ref<Image> Rounded(const Ref<GameObject>& object, Color color) {
    // Drawn on first use and shared by all rounded images, whatever their size, because slicing
    // keeps the corners unstretched.
    static std::shared_ptr<Sprite> sprite = DemoScreen::RoundedSprite(24, 4);
    auto image = object->AddComponent<Image>();
    image->sprite = Ref<Sprite>(sprite.get());
    image->type = ImageType::Sliced;
    image->color = color;
    return image;
}

const Color kInk{0.15f, 0.13f, 0.12f, 1.0f};
const Color kPaper{0.98f, 0.95f, 0.88f, 1.0f};
const Color kGold{0.95f, 0.74f, 0.25f, 1.0f};
const Color kWood{0.55f, 0.33f, 0.2f, 1.0f};

} // namespace

std::shared_ptr<Sprite> DemoScreen::RoundedSprite(int radius, int rim) {
    int size = radius * 2 + 4;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return nullptr;
    for (int y = 0; y < size; ++y) {
        // The pitch is the row length in bytes and may include padding, so rows are not assumed to
        // be size * 4 apart.
        auto* row = static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < size; ++x) {
            float px = x + 0.5f, py = y + 0.5f;
            float outer = RoundedCoverage(px, py, float(size), float(radius));
            // The same shape moved in by the rim on each side. The rim may be at most radius + 1:
            // beyond that the inner box is smaller than twice its least radius of 1.
            float inner = RoundedCoverage(px - rim, py - rim, float(size - 2 * rim), float(std::max(1, radius - rim)));
            // White inside, down to 255 - 110 = 145 on the rim, with the soft edge blending the
            // two.
            auto shade = static_cast<std::uint8_t>(255 - (1.0f - inner) * 110);
            std::uint8_t* p = row + x * 4;
            p[0] = p[1] = p[2] = shade;
            p[3] = static_cast<std::uint8_t>(outer * 255);
        }
    }
    auto texture = Texture::FromSurface(surface, "rounded");
    // For radius 24 the border is 26, so the curved corners lie wholly within the parts that
    // slicing does not stretch.
    float border = float(radius + 2);
    return Keep(std::make_shared<Sprite>(texture, glm::ivec4(0, 0, size, size), glm::vec4(border)));
}

std::shared_ptr<Sprite> DemoScreen::CircleSprite(int diameter) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, diameter, diameter, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return nullptr;
    float r = diameter * 0.5f;
    for (int y = 0; y < diameter; ++y) {
        auto* row = static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < diameter; ++x) {
            // Half a pixel is added so that the edge fades over one pixel centred on the circle's
            // outline.
            float coverage = std::clamp(r - std::hypot(x + 0.5f - r, y + 0.5f - r) + 0.5f, 0.0f, 1.0f);
            std::uint8_t* p = row + x * 4;
            p[0] = p[1] = p[2] = 255;
            p[3] = static_cast<std::uint8_t>(coverage * 255);
        }
    }
    return Keep(std::make_shared<Sprite>(Texture::FromSurface(surface, "circle"), glm::ivec4(0, 0, diameter, diameter)));
}

Ref<GameObject> DemoScreen::CreateCanvas(const std::string& name) {
    // A camera is added only when there is no main one, so building the screen does not disturb an
    // existing scene.
    if (!Camera::Main()) {
        auto camera = GameObject::Create("Main Camera")->AddComponent<Camera>();
        camera->backgroundColor = {0.16f, 0.2f, 0.27f, 1.0f};
        camera->GetTransform().SetPosition({0, 0, -10});
    }
    auto canvas = GameObject::CreateWith<RectTransform>(name);
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<CanvasScaler>();
    // Brings the canvas up to date now, so that children added before the next frame find it
    // ready.
    Canvas::UpdateCanvases();
    return canvas;
}

Ref<GameObject> DemoScreen::CreatePanel(Transform& parent, glm::vec2 position, glm::vec2 size, const std::string& title,
                                        const std::string& body) {
    auto panel = Child(parent, "panel", position, size);
    Rounded(panel, kPaper);
    auto header = Child(panel->GetTransform(), "header", {0, -50}, {0, 100});
    RectOf(header).SetAnchors({0, 1}, {1, 1});
    // With the anchors spread along the top edge, the width is relative: -40 makes the header of a
    // 960 wide panel 920 wide. Its centre is 65 down and it is 90 high, so it covers 20 to 110
    // below the top. Size and position are set again after the anchors, since they are measured
    // from them.
    RectOf(header).SetSizeDelta({-40, 90});
    RectOf(header).SetAnchoredPosition({0, -65});
    Rounded(header, kWood);
    Label(header->GetTransform(), title, 48, kPaper, TextAnchor::MiddleCenter);
    // The body keeps 40 free at the left, right and bottom. Its top is lowered to 130, which is 20
    // below the header's lower edge.
    Label(panel->GetTransform(), body, 36, kInk, TextAnchor::UpperLeft, {40, 40})->GetRectTransform().SetOffsetMax({-40, -130});
    return panel;
}

Ref<Button> DemoScreen::CreateButton(Transform& parent, glm::vec2 position, glm::vec2 size, const std::string& label) {
    auto object = Child(parent, "button", position, size);
    Rounded(object, kGold);
    Label(object->GetTransform(), label, 44, kInk, TextAnchor::MiddleCenter);
    return object->AddComponent<Button>();
}

Ref<Slider> DemoScreen::CreateSlider(Transform& parent, glm::vec2 position, float width, float value) {
    static std::shared_ptr<Sprite> knob = CircleSprite(64);
    auto object = Child(parent, "slider", position, {width, 60});
    // An inset of 18 above and below leaves a bar 24 high within the slider's 60.
    auto track = Stretched(object->GetTransform(), "background", {0, 18});
    Rounded(track, {0.3f, 0.25f, 0.22f, 1.0f})->raycastTarget = false;
    auto fillArea = Stretched(object->GetTransform(), "fill area", {0, 18});
    auto fill = Stretched(fillArea->GetTransform(), "fill");
    Rounded(fill, kGold)->raycastTarget = false;
    // The inset of 30 is half the handle's width, which keeps the knob inside the slider at both
    // ends.
    auto handleArea = Stretched(object->GetTransform(), "handle area", {30, 0});
    auto handle = Child(handleArea->GetTransform(), "handle", {0, 0}, {60, 0});
    RectOf(handle).SetSizeDelta({60, 0});
    auto handleImage = handle->AddComponent<Image>();
    handleImage->sprite = Ref<Sprite>(knob.get());
    handleImage->color = kPaper;
    // An invisible image over the whole slider takes the pointer, since the track and the fill let
    // it through. The area to hit is thus 60 high, not just the thin bar.
    auto hit = object->AddComponent<Image>();
    hit->color = Color::Clear();
    auto slider = object->AddComponent<Slider>();
    slider->fillRect = Ref<RectTransform>(&RectOf(fill));
    slider->handleRect = Ref<RectTransform>(&RectOf(handle));
    slider->targetGraphic = Ref<Graphic>(handleImage.Get());
    // Comes after the fill and the handle are assigned, so that the first value can already place
    // them.
    slider->SetValue(value);
    return slider;
}

Ref<ScrollRect> DemoScreen::CreateScrollList(Transform& parent, glm::vec2 position, glm::vec2 size, int rows) {
    static std::shared_ptr<Sprite> dot = CircleSprite(64);
    auto view = Child(parent, "scroll", position, size);
    Rounded(view, {0.24f, 0.2f, 0.18f, 1.0f});
    auto viewport = Stretched(view->GetTransform(), "Viewport", {16, 16});
    viewport->AddComponent<RectMask2D>();
    auto content = GameObject::CreateWith<RectTransform>("Content", &viewport->GetTransform());
    RectOf(content).SetAnchors({0, 1}, {1, 1});
    // With the pivot on the top edge the list grows downwards from the top as rows are added.
    RectOf(content).SetPivot({0.5f, 1});
    RectOf(content).SetSizeDelta({0, 0});
    auto layout = content->AddComponent<VerticalLayoutGroup>();
    layout->spacing = 12;
    layout->childControlWidth = true;
    layout->childControlHeight = true;
    // Rows keep their preferred 110. Twelve of them with eleven gaps of 12 need 1452, more than
    // the 768 inside the demo's viewport, so the list scrolls.
    layout->childForceExpandHeight = false;
    content->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    const char* places[] = {"森林小径", "山谷溪流", "古老神殿", "荒漠废墟", "冰封湖畔", "火山洞窟"};
    for (int i = 0; i < rows; ++i) {
        auto row = GameObject::CreateWith<RectTransform>("row", &content->GetTransform());
        row->AddComponent<LayoutElement>()->preferredHeight = 110;
        Rounded(row, i % 2 ? Color(0.93f, 0.88f, 0.78f) : kPaper);
        auto icon = Child(row->GetTransform(), "icon", {70, 0}, {72, 72});
        // Anchored to the middle of the left edge, with its centre 70 in: the icon spans 34 to 106
        // and the name starts at 130.
        RectOf(icon).SetAnchors({0, 0.5f}, {0, 0.5f});
        auto iconImage = icon->AddComponent<Image>();
        iconImage->sprite = Ref<Sprite>(dot.get());
        iconImage->color = i < 3 ? kGold : Color(0.6f, 0.6f, 0.6f);
        iconImage->type = ImageType::Filled;
        // Spreads the fill between a quarter and full without random numbers, so the screen looks
        // the same on each run. Row 0 gives 0.25, and row 1 gives 37 % 10 = 7, about 0.83.
        iconImage->fillAmount = 0.25f + 0.75f * float((i * 37) % 10) / 9.0f;
        // The place names repeat after six rows, and the remainder keeps the index inside the
        // array. The first three rows are marked as cleared, matching their gold icons.
        auto name = Label(row->GetTransform(), "第" + std::to_string(i + 1) + "关  " + places[i % 6] +
                                                   (i < 3 ? "  <color=#2E8B57>已通关</color>" : ""),
                          36, kInk, TextAnchor::MiddleLeft, {130, 0});
        name->horizontalOverflow = HorizontalWrapMode::Overflow;
    }
    auto scroll = view->AddComponent<ScrollRect>();
    scroll->content = Ref<RectTransform>(&RectOf(content));
    scroll->viewport = Ref<RectTransform>(&RectOf(viewport));
    scroll->horizontal = false;
    return scroll;
}

Ref<GameObject> DemoScreen::Build() {
    auto canvas = CreateCanvas();
    Transform& root = canvas->GetTransform();
    auto title = Child(root, "title", {0, 820}, {1000, 160});
    Label(title->GetTransform(), "义肢剑客", 96, kPaper, TextAnchor::MiddleCenter);
    auto subtitle = Child(root, "subtitle", {0, 720}, {1000, 60});
    Label(subtitle->GetTransform(), "引擎演示界面 · 竖屏 1080×1920", 36, {0.8f, 0.82f, 0.86f, 1.0f}, TextAnchor::MiddleCenter);

    CreatePanel(root, {0, 470}, {960, 360}, "战斗说明",
                "每回合开始时获得<color=#C0392B>1</color>点能量。拖动卡牌到战场上方的使用线以上，"
                "松手即可施放技能。连续施放同一张卡牌，费用会逐渐增加。");

    auto button = CreateButton(root, {0, 180}, {560, 140}, "开始游戏");
    Ref<Text> buttonLabel = button->GetGameObject().GetComponentInChildren<Text>();
    // The counter is shared so that it outlives this function and can be raised from inside a
    // lambda whose captures are constant.
    auto clicks = std::make_shared<int>(0);
    button->onClick.Add([buttonLabel, clicks] {
        // The captured handle is tested because the label can be destroyed while the button
        // remains.
        if (buttonLabel) buttonLabel->text = "已点击 " + std::to_string(++*clicks) + " 次";
    });

    auto volume = Child(root, "volume", {-330, 10}, {240, 60});
    auto volumeLabel = Label(volume->GetTransform(), "音量 80%", 40, kPaper, TextAnchor::MiddleLeft);
    auto slider = CreateSlider(root, {110, 10}, 600, 0.8f);
    // Added after the slider has its first value, so that value does not reach the listener; the
    // label's starting text has to state the same 80% itself.
    slider->onValueChanged.Add([volumeLabel](float value) {
        // Rounds instead of cutting off, so a float just under 0.8 still reads 80%.
        if (volumeLabel) volumeLabel->text = "音量 " + std::to_string(int(std::lround(value * 100))) + "%";
    });

    CreateScrollList(root, {0, -520}, {960, 800}, 12);
    return canvas;
}

bool DemoScreen::BuildIfNothingShown() {
    // Any root canvas counts as a screen. A second call therefore finds the one built by the first
    // and returns false.
    if (!Canvas::RootCanvasesInOrder().empty()) return false;
    Build();
    return true;
}

} // namespace Engine
