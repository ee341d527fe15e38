/*
 * Builds the scene that the tutorial tests share: two fighters carrying guide widgets, a screen
 * canvas with a confirm layer, and a manager holding seven linked steps. Steps open as panels on
 * the confirm layer, where Shown finds the top one, and Tap drives them through real input events
 * and frames. Finished steps go into progress, which is saved under a temporary folder. The
 * manager refers to data owned by the fixture, so that data has to outlive its use.
 */
#pragma once
#include <filesystem>
#include <fstream>
#include <sstream>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "Engine/Platform/Input.h"
#include "Engine/Platform/Paths.h"
#include "Engine/Platform/Presentation.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasScaler.h"
#include "Engine/UI/EventSystem.h"
#include "Script/Headless/AutoPlayer.h"
#include "Script/UI/Tutorial/TutorialManager.h"
#include "Script/UI/UILayer.h"
#include "Tests/Script/UI/Hand/HandFixture.h"
#include "Script/UI/Tutorial/BattleTutorialPipeline.h"
#include "Script/UI/Tutorial/TutorialPanle.h"

namespace TutorialTest {

using namespace HandTest;
using Data::TutorialType;

// The small battle with its hand dealt, the guide widget on the body and its left hand, a screen
// canvas with the confirm layer, and a tutorial manager whose progress saves in a folder of its own.
class TutorialFixture : public HandFixture {
protected:
    void SetUp() override {
        HandFixture::SetUp();
        // The process id keeps test processes running at the same time out of each other's saves.
        // Removing the folder first clears what an earlier process with the same id may have left.
        _folder = std::filesystem::temp_directory_path() / ("cardgame-tutorial-" + std::to_string(::getpid()));
        std::filesystem::remove_all(_folder);
        Engine::Paths::SetDataDir(_folder.string());
        Engine::PresentationSettings settings;
        settings.window.width = 1080;
        settings.window.height = 1920;
        std::string error;
        // A failure here ends SetUp early and the test body is skipped, but TearDown still runs.
        ASSERT_TRUE(Engine::Presentation::Start(settings, error)) << error;
        Deck({"苦无", "飞针", "格挡", "翻滚"});
        Deal();
        buffRows["引导"] = BuffModel("引导", "引导", {"TutorialHud"}, -1, 1, 0.0f, "AddHud", MakeParams({std::string("Tutorial")}),
                                     "", nullptr, "", nullptr, "", nullptr, "", nullptr, "", nullptr, "", nullptr, "",
                                     nullptr, ChaControlState::origin);
        // Both fighters get the buff, since the tutorial points at a widget on each of them.
        for (ChaState* fighter : {player, left})
            fighter->AddBuff(AddBuffInfo(buffRows.at("引导"), Obj(fighter), Obj(fighter), 1, 1.0f, true, true));
        BuildScreen();
        // The name becomes the save's file name, which SavedProgress spells out again; change both
        // together.
        progress.SetName("教程进度");
        ObjectRef holder = Engine::GameObject::Create("TutorialManager");
        manager = holder->AddComponent<Manager::TutorialManager>().Get();
        manager->tutorialData = Engine::Ref<Data::TutorialData>(&progress);
        // Links the steps into a chain in both directions: step 2 leads to 3 and needs 1 finished,
        // and step 7 leads to None.
        for (int i = 1; i <= 7; ++i) AddStep(TutorialType(i), i < 7 ? TutorialType(i + 1) : TutorialType::None, true, TutorialType(i - 1));
        Step();
    }
    void TearDown() override {
        Engine::Presentation::Stop();
        Engine::Input::Reset();
        Engine::EventSystem::Reset();
        HandFixture::TearDown();
        Engine::Paths::SetDataDir("");
        // Deleted after the base tear-down, so files written up to then go with it.
        std::filesystem::remove_all(_folder);
    }

    // Appends a step to the manager's list and keeps ownership in steps. The info sits on the
    // heap, so its address survives the move of the pointer and later growth of the vector, and
    // the returned reference stays valid while the fixture lives.
    Config::TutorialInfo& AddStep(TutorialType type, TutorialType next, bool pause, TutorialType needs = TutorialType::None,
                                  const std::string& text = "步骤") {
        auto info = std::make_unique<Config::TutorialInfo>();
        info->type = type;
        info->nextId = next;
        info->pauseGame = pause;
        info->needFinishTutorial = needs;
        info->text = text;
        manager->list.emplace_back(info.get());
        steps.push_back(std::move(info));
        return *steps.back();
    }
    // Dereferences the result at once, so use it only for a type that the list holds.
    Config::TutorialInfo& Info(TutorialType type) { return *manager->GetTutorial(type); }

    // The top panel of the confirm layer, when it is a tutorial step.
    static TutorialPanle* Shown() {
        const auto& panels = Manager::UILayer::GetConfirmLayer().Children();
        // Null when the layer is empty, when its last child is gone, or when that child is another
        // kind of panel.
        return panels.empty() || !panels.back() ? nullptr : dynamic_cast<TutorialPanle*>(panels.back().Get());
    }
    static Engine::RectTransform& RectOf(const Engine::Component& component) {
        return dynamic_cast<Engine::RectTransform&>(component.GetTransform());
    }
    // Null when the fighter has no widget of that name; a widget without a RectTransform throws
    // from the cast.
    Engine::RectTransform* Widget(ChaState* fighter, const std::string& name) {
        Engine::GameObject* found = fighter->GetComponent<Hud>()->GetHud(nullptr, name);
        return found ? &dynamic_cast<Engine::RectTransform&>(found->GetTransform()) : nullptr;
    }
    // A press and a release on the object's centre, one frame each, through the event system.
    void Tap(const Engine::GameObject& object) {
        // Worked out once, before the press, so that the release lands on the same point even if
        // the press moves the object.
        const glm::vec2 at = Manager::AutoPlayer::ScreenCentre(object);
        Engine::Input::Push({Engine::PointerPhase::Down, 0, at});
        Step();
        Engine::Input::Push({Engine::PointerPhase::Up, 0, at});
        Step();
    }
    // An empty string means that nothing has been saved, because Read returns no text for a file
    // it cannot open.
    std::string SavedProgress() const { return Read(Engine::Paths::SavesDir() + "/教程进度.save"); }
    static std::string Read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    Data::TutorialData progress;
    Manager::TutorialManager* manager = nullptr;
    // Owns the infos behind manager->list. Clearing it during a test would take the steps away
    // from the manager.
    std::vector<std::unique_ptr<Config::TutorialInfo>> steps;
    ObjectRef screen;

private:
    // The battle scene's screen canvas at the reference size, with its confirm layer.
    void BuildScreen() {
        screen = Engine::GameObject::CreateWith<Engine::RectTransform>("UI");
        screen->AddComponent<Engine::Canvas>();
        screen->AddComponent<Engine::CanvasScaler>();
        ObjectRef layer = Engine::GameObject::CreateWith<Engine::RectTransform>("ConfirmLayer", &screen->GetTransform());
        auto& rect = dynamic_cast<Engine::RectTransform&>(layer->GetTransform());
        // Anchors on opposite corners with a zero size delta make the layer exactly as large as
        // the canvas, whatever size the scaler gives it.
        rect.SetAnchors(glm::vec2(0.0f), glm::vec2(1.0f));
        rect.SetSizeDelta(glm::vec2(0.0f));
        layer->AddComponent<Manager::UILayer>();
    }

    std::filesystem::path _folder;
};

} // namespace TutorialTest
