#include "Engine/Core/World.h"
#include "Engine/Platform/Display.h"
#include "Engine/Platform/SceneRenderer.h"
#include "Engine/Render/SdlRenderBackend.h"
#include "Tests/Support/DemoScreen.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

#include <benchmark/benchmark.h>
#include <SDL.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <utility>

#include "Script/Core/GameStart.h"
#include "Script/Core/GameState.h"
#include "Script/Data/SaveManager.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Log.h"
#include "Engine/Platform/Input.h"
#include "Engine/Platform/Paths.h"
#include "Engine/Platform/Preferences.h"
#include "Engine/Platform/Presentation.h"
#include "Engine/Render/Texture.h"
#include "Engine/Resources/Resources.h"
#include "Engine/Resources/SceneManager.h"
#include "Engine/Tween/TweenManager.h"
#include "Script/Headless/AutoPlayer.h"
#include "Script/Headless/BattleRun.h"
#include "Script/Headless/GameReset.h"

using namespace Engine;

namespace {

// A 1080x1920 software frame: a full-screen background, then optionally 300 sprites and 50 labels.
struct Frame {
    std::unique_ptr<SdlRenderBackend> backend;
    Ref<GameObject> foreground;

    explicit Frame(bool withContent) {
        World::Reset();
        Screen::SetSize(1080, 1920);
        backend = SdlRenderBackend::Software(1080, 1920);
        auto canvas = DemoScreen::CreateCanvas();
        auto background = GameObject::CreateWith<RectTransform>("background", &canvas->GetTransform());
        auto& backgroundRect = dynamic_cast<RectTransform&>(background->GetTransform());
        backgroundRect.SetAnchors({0, 0}, {1, 1});
        backgroundRect.SetSizeDelta({0, 0});
        background->AddComponent<Image>()->color = {0.2f, 0.25f, 0.3f, 1.0f};

        static auto sprite = DemoScreen::RoundedSprite(24, 4);
        foreground = GameObject::CreateWith<RectTransform>("foreground", &canvas->GetTransform());
        for (int i = 0; i < 300; ++i) {
            auto item = GameObject::CreateWith<RectTransform>("sprite", &foreground->GetTransform());
            auto& rect = dynamic_cast<RectTransform&>(item->GetTransform());
            rect.SetSizeDelta({120, 120});
            rect.SetAnchoredPosition({float((i * 97) % 1000) - 500, float((i * 61) % 1800) - 900});
            auto image = item->AddComponent<Image>();
            image->sprite = Ref<Sprite>(sprite.get());
            image->type = i % 2 ? ImageType::Sliced : ImageType::Simple;
            image->color = {1.0f, 0.8f, 0.4f, 0.9f};
        }
        for (int i = 0; i < 50; ++i) {
            auto item = GameObject::CreateWith<RectTransform>("label", &foreground->GetTransform());
            auto& rect = dynamic_cast<RectTransform&>(item->GetTransform());
            rect.SetSizeDelta({500, 60});
            rect.SetAnchoredPosition({float((i % 2) * 500 - 250), float(i * 36 - 900)});
            auto text = item->AddComponent<Text>();
            text->text = "第" + std::to_string(i + 1) + "关 森林小径 <color=#FFD24A>三星</color>";
            text->fontSize = 36;
        }
        foreground->SetActive(withContent);
        Draw();  // labels render their textures once
    }
    ~Frame() { World::Reset(); }
    void Draw() {
        SceneRenderer::PrepareFrame();
        SceneRenderer::Render(*backend);
    }
};

void FrameWith300SpritesAnd50Labels(benchmark::State& state) {
    Frame frame(true);
    for (auto _ : state) frame.Draw();
}

void FrameWithOnlyTheBackground(benchmark::State& state) {
    Frame frame(false);
    for (auto _ : state) frame.Draw();
}

} // namespace

BENCHMARK(FrameWith300SpritesAnd50Labels)->Unit(benchmark::kMillisecond);
BENCHMARK(FrameWithOnlyTheBackground)->Unit(benchmark::kMillisecond);

namespace {

// Draws the loaded scene once (uploads and first-use work stay out of the figure), then once per
// iteration, with the software renderer at the given size.
void DrawSceneRepeatedly(benchmark::State& state, int width, int height) {
    auto backend = SdlRenderBackend::Software(width, height);
    SceneRenderer::PrepareFrame();
    SceneRenderer::Render(*backend);
    for (auto _ : state) {
        SceneRenderer::PrepareFrame();
        SceneRenderer::Render(*backend);
    }
}

// The shipped battle scene of level 1 mid-fight (12 s in, seed 1), drawn again each iteration by
// the software renderer at the screen size the benchmark asks for.
void BattleFrame(benchmark::State& state, int width, int height) {
    Log::SetMinimumLevel(LogLevel::Error);
    const auto folder = std::filesystem::temp_directory_path() / ("cardgame-render-bench-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    Screen::SetSize(width, height);
    Manager::BattleRunSettings settings;
    settings.level = 1;
    settings.seed = 1;
    settings.dataDir = folder.string();
    settings.resources = CARDGAME_RESOURCES;
    settings.maxSeconds = 12.02;
    constexpr long long DrawnFrame = 600;
    settings.beforeFrame = [&](long long frame) {
        if (frame != DrawnFrame) return;
        DrawSceneRepeatedly(state, width, height);
    };
    Manager::HeadlessBattle::Run(settings);
    std::filesystem::remove_all(folder);
}

void RunFrames(int count) {
    for (int i = 0; i < count; ++i) Application::RunFrame();
}

// A press and a release on the middle of the object at that path, as a player taps it.
bool Tap(const std::string& path) {
    Ref<GameObject> target = GameObject::Find(path);
    if (!target) return false;
    const glm::vec2 at = Manager::AutoPlayer::ScreenCentre(*target);
    Input::Push({PointerPhase::Down, 0, at});
    RunFrames(1);
    Input::Push({PointerPhase::Up, 0, at});
    RunFrames(1);
    return true;
}

// The shipped main menu on a fresh player's data, on the level page (where it opens) or the card
// page (its tab tapped), settled for 20 frames and then drawn again each iteration by the software
// renderer at the screen size the benchmark asks for.
void MenuFrame(benchmark::State& state, int width, int height, bool cardPage) {
    Log::SetMinimumLevel(LogLevel::Error);
    const auto folder = std::filesystem::temp_directory_path() / ("cardgame-menu-bench-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    Manager::ResetGameState();
    Resources::SetRoot(CARDGAME_RESOURCES);
    Paths::SetDataDir(folder.string());
    Preferences::Reload();
    Application::SetHeadless(true, 0.02f);
    Application::SetTweenHook([](float delta) { TweenManager::Update(delta); });
    std::string error;
    if (!Presentation::Start(PresentationSettings{}, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    Screen::SetSize(width, height);
    Manager::GameStart::EnsureSystems();
    Manager::SaveManager::Instance()->LoadAll();
    const bool opened = SceneManager::LoadScene(GameUtility::GameState::MainScene);
    RunFrames(3);
    if (!opened || (cardPage && !Tap("UI/tabs/1"))) {
        state.SkipWithError("the menu did not open");
    } else {
        RunFrames(20);
        DrawSceneRepeatedly(state, width, height);
    }
    Presentation::Stop();
    Manager::ResetGameState();
    Paths::SetDataDir("");
    std::filesystem::remove_all(folder);
}

// One full-screen, half-transparent texture copied over the frame with alpha blending: the yardstick
// a battle frame is held to.
void FullScreenBlendedCopy(benchmark::State& state, int width, int height) {
    auto backend = SdlRenderBackend::Software(width, height);
    auto texture = Texture::Solid(width, height, 0x336699A0u, "blended");
    Mesh mesh;
    mesh.AddQuad({{0.0f, float(height)}, glm::vec4(1.0f), {0.0f, 1.0f}}, {{0.0f, 0.0f}, glm::vec4(1.0f), {0.0f, 0.0f}},
                 {{float(width), 0.0f}, glm::vec4(1.0f), {1.0f, 0.0f}},
                 {{float(width), float(height)}, glm::vec4(1.0f), {1.0f, 1.0f}});
    backend->Draw(texture.get(), mesh);
    for (auto _ : state) {
        backend->Draw(texture.get(), mesh);
        backend->Present();
    }
}

} // namespace

// Registered by hand so the names carry the size once: BattleFrame/540x960 and so on.
const bool SizedBenchmarksRegistered = [] {
    for (auto [width, height] : {std::pair{540, 960}, std::pair{1080, 1920}}) {
        const std::string size = std::to_string(width) + "x" + std::to_string(height);
        benchmark::RegisterBenchmark(("BattleFrame/" + size).c_str(), BattleFrame, width, height)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("FullScreenBlendedCopy/" + size).c_str(), FullScreenBlendedCopy, width, height)
            ->Unit(benchmark::kMillisecond);
        for (bool cardPage : {false, true})
            benchmark::RegisterBenchmark(("MenuFrame/" + size + (cardPage ? "/CardPage" : "/LevelPage")).c_str(), MenuFrame,
                                         width, height, cardPage)
                ->Unit(benchmark::kMillisecond);
    }
    return true;
}();
