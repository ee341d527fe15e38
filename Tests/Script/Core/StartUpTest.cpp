/*
 * Drives the way from the start scene through the loading panel to the menu or the battle, frame
 * by frame without a window. StartUpTest resets the engine's global state and loads the start
 * scene; GameStartTest adds the managers and the start component on top. Save files have to be
 * written before the first frame, because that frame restores them. The last tests check tutorial
 * lookups, the camera fit and the shipped loading panel without this fixture.
 */
#include "Engine/Core/Application.h"
#include "Engine/Core/Instantiate.h"
#include "Engine/Core/Scheduler.h"
#include "Engine/Resources/SceneManager.h"
#include "Engine/Tween/TweenManager.h"
#include "Script/Core/GameStart.h"
#include "Script/UI/Loading/Loading.h"
#include "Script/Data/SaveManager.h"
#include "Script/UI/Tutorial/TutorialManager.h"
#include "Script/UI/UILayer.h"
#include "Tests/Script/GameFixture.h"

using namespace GameTest;
using Manager::DataManager;
using Manager::Loading;

class StartUpTest : public GameDataTest {
protected:
    void SetUp() override {
        GameDataTest::SetUp();
        Engine::Scheduler::Reset();
        Engine::TweenManager::Reset();
        Engine::Application::Reset();
        Engine::Application::SetHeadless(true);
        Engine::SceneManager::Reset();
        // The order fixes the indices used by LoadScene: 0 is the start, 1 the menu and 2 the
        // battle.
        Engine::SceneManager::SetBuildList({"Scenes/Start", "Scenes/Main", "Scenes/Battle"});
        Manager::UILayer::layers().clear();
        // A value that no test expects, so a level of 0 later must have been set by the start
        // code.
        GameUtility::GameState::level = -1;
        ASSERT_TRUE(Engine::SceneManager::LoadScene(0));
    }
    void TearDown() override {
        Engine::Scheduler::Reset();
        Engine::SceneManager::Reset();
        GameDataTest::TearDown();
    }
    // With one card in the library, the panel's random pick has a single possible result.
    void OnlyCard(const char* id) {
        DataManager::CardLib()->cardList = {std::make_shared<Data::CardInfo>(id, 1)};
    }
    // Runs frames until the active scene is `name`; returns the progress text each frame rendered.
    std::vector<std::string> RunUntil(const std::string& name, Engine::Ref<Loading> loading, int limit = 400) {
        std::vector<std::string> shown;
        // Captures locals by reference, so the hook has to be removed before this function
        // returns. The loading reference turns false once its panel is destroyed, which is
        // recorded as "(gone)".
        Engine::Application::SetRenderHook([&] { shown.push_back(loading ? loading->progressValue->text : "(gone)"); });
        // The limit ends the loop if the scene never changes; callers notice by the scene name or
        // the number of texts.
        for (int frame = 0; frame < limit && Engine::SceneManager::ActiveSceneName() != name; ++frame)
            Engine::Application::RunFrame();
        Engine::Application::SetRenderHook(nullptr);
        return shown;
    }
    // Takes the last child of the tip layer, where the panel just opened is expected; the result
    // is empty if the layer has no children.
    static Engine::Ref<Loading> TopLoading() {
        const auto& children = Manager::UILayer::GetTipLayer().Children();
        return children.empty() ? Engine::Ref<Loading>() : children.back().As<Loading>();
    }
};

TEST_F(StartUpTest, LoadingCountsEveryPercentOnePerFrameAndActivatesAfterAHundred) {
    OnlyCard("突刺");
    Loading::LoadScene(1);
    Engine::Ref<Loading> loading = TopLoading();
    ASSERT_TRUE(loading);
    EXPECT_TRUE(loading->GetGameObject().ActiveSelf());
    std::vector<std::string> shown = RunUntil("Main", loading);
    EXPECT_EQ(Engine::SceneManager::ActiveSceneName(), "Main");
    // After the first frame (the load starts), each rendered frame shows the next whole percent;
    // the frame after the one showing 100 is the one that switched.
    ASSERT_EQ(shown.size(), 102u);
    EXPECT_EQ(shown.front(), "模板");
    for (int i = 1; i <= 100; ++i) EXPECT_EQ(shown[size_t(i)], "加载中" + std::to_string(i) + "%...") << i;
    EXPECT_EQ(shown.back(), "(gone)");
    EXPECT_FALSE(loading) << "the panel goes with the old scene";
}

TEST_F(StartUpTest, LoadingShowsARandomOwnedCardOnceItStarts) {
    OnlyCard("突刺");
    Loading::LoadScene(2);
    Engine::Ref<Loading> loading = TopLoading();
    EXPECT_EQ(loading->cardName->text, "模板名") << "the card is shown when the panel starts, a frame later";
    Engine::Application::RunFrame();
    EXPECT_EQ(loading->cardName->text, "突刺");
    EXPECT_EQ(loading->cardDesc->text, "造成<color=#FFFFFF>10</color>点伤害");
    EXPECT_EQ(loading->cardView->GetGameObject().Name(), "突刺");
    EXPECT_EQ(loading->cardView->powerText->text, "2");
}

TEST_F(StartUpTest, LoadingLeavesTheTemplateFaceForACardWithoutSkillConfig) {
    OnlyCard("b");
    Loading::LoadScene(1);
    Engine::Ref<Loading> loading = TopLoading();
    Engine::LogCapture log;
    // Starts the panel, which is the moment it would fill in the card. The missing config must
    // leave both texts alone and log no error.
    Engine::Application::RunFrame();
    EXPECT_EQ(loading->cardName->text, "模板名");
    EXPECT_EQ(loading->cardDesc->text, "模板描述");
    EXPECT_EQ(log.Errors(), 0);
    // One fewer than the 102 of a whole run, since the frame above was not recorded.
    EXPECT_EQ(RunUntil("Main", loading).size(), 101u) << "the loading goes on (one frame already ran)";
}

TEST_F(StartUpTest, ProgressTextAndBarAreClamped) {
    OnlyCard("b");
    Loading::LoadScene(1);
    Engine::Ref<Loading> loading = TopLoading();
    struct Case { float value; const char* text; float bar; };
    // The material's value runs against the progress: 45 percent gives 1 - 0.45 = 0.55, and the
    // fill amount is the opposite, 0.45. Values outside 0 to 100 are clamped in the text and in
    // the bar.
    for (const Case& c : {Case{-5, "加载中0%...", 1}, Case{150, "加载中100%...", 0}, Case{45, "加载中45%...", 0.55f}}) {
        loading->UpdateProgress(c.value);
        EXPECT_EQ(loading->progressValue->text, c.text);
        EXPECT_FLOAT_EQ(loading->spriteFill->material->GetFloat("_Progress"), c.bar);
        EXPECT_FLOAT_EQ(loading->spriteFill->fillAmount, 1 - c.bar) << "the drawn bar shows the progress";
    }
}

class GameStartTest : public StartUpTest {
protected:
    // The start scene's singletons as the content places them.
    void PlaceStartObjects() {
        Engine::Ref<Engine::GameObject> holder = Engine::GameObject::Create("Managers");
        Engine::Ref<Manager::SaveManager> saves = holder->AddComponent<Manager::SaveManager>();
        saves->saveDataAsset = DataManager::Get<Data::SaveDataAsset>("存档列表", "Data/");
        Engine::Ref<Manager::TutorialManager> tutorial = holder->AddComponent<Manager::TutorialManager>();
        tutorial->tutorialData = DataManager::Get<Data::TutorialData>("教程进度", "Data/");
        _start = Engine::GameObject::Create("GameStart")->AddComponent<Manager::GameStart>();
    }
    Engine::Ref<Manager::GameStart> _start;
};

TEST_F(GameStartTest, ADamagedSaveIsSetAsideAndTheGameStartsWithTheShippedValues) {
    // JSON cut off in the middle. The card library next to it is intact, which shows that one
    // damaged file does not stop the others from being restored.
    Write(SaveFile("钱币"), "{\"_value\":");
    Write(SaveFile("卡牌库"), R"({"cardList":[{"id":"突刺","level":3}]})");
    PlaceStartObjects();
    Engine::LogCapture log;
    Engine::Application::RunFrame();  // the start component starts and restores the saves
    EXPECT_EQ(DataManager::goldData()->value(), 100);
    EXPECT_EQ(DataManager::CardLib()->cardList.size(), 1u);
    EXPECT_TRUE(Exists(SaveFile("钱币") + ".damaged"));
    // The damaged file is moved and not copied, so nothing remains under the old name.
    EXPECT_FALSE(Exists(SaveFile("钱币")));
    EXPECT_TRUE(log.Contains("钱币.save", Engine::LogLevel::Error));

    _start->OnClickStart();
    EXPECT_EQ(GameUtility::GameState::level, 0) << "a first-time player goes to the tutorial battle";
    RunUntil("Battle", TopLoading());
    EXPECT_EQ(Engine::SceneManager::ActiveSceneName(), "Battle");
}

TEST_F(GameStartTest, AFinishedFirstStepLeadsToTheMenuAndKeepsTheLevel) {
    Write(SaveFile("教程进度"), R"({"list":[1]})");
    PlaceStartObjects();
    // Adds the tutorial progress to the list of saved assets. This has to come before the frame
    // below, in which the saves are restored.
    DataManager::Get<Data::SaveDataAsset>("存档列表", "Data/")->data.push_back(
        Engine::Ref<GameUtility::AssetBase>(DataManager::Get<Data::TutorialData>("教程进度", "Data/")));
    Engine::Application::RunFrame();
    EXPECT_TRUE(Manager::TutorialManager::Instance()->IsFinished(Data::TutorialType::义肢防御机制1));
    // Any level other than 0 would do: it shows that entering the game with the step finished does
    // not overwrite it.
    GameUtility::GameState::level = 4;
    _start->EnterGame();
    RunUntil("Main", TopLoading());
    EXPECT_EQ(Engine::SceneManager::ActiveSceneName(), "Main");
    EXPECT_EQ(GameUtility::GameState::level, 4);
}

TEST(TutorialManagerLookups, FirstStepOfATypeAndNoneIsAlwaysFinished) {
    Manager::TutorialManager manager;
    Config::TutorialInfo first, second, other;
    first.type = second.type = Data::TutorialType::卡牌使用1;
    other.type = Data::TutorialType::义肢防御机制2;
    // The entry of another type comes first, so the lookup has to compare types; of the two that
    // match, the earlier one wins.
    manager.list = {Engine::Ref<Config::TutorialInfo>(&other), Engine::Ref<Config::TutorialInfo>(&first),
                    Engine::Ref<Config::TutorialInfo>(&second)};
    EXPECT_TRUE(manager.IsFinished(Data::TutorialType::None));
    // No progress has been assigned yet, and a step then counts as unfinished.
    EXPECT_FALSE(manager.IsFinished(Data::TutorialType::卡牌使用1));
    EXPECT_EQ(manager.GetTutorial(Data::TutorialType::卡牌使用1), &first);
    EXPECT_EQ(manager.GetTutorial(Data::TutorialType::卡牌使用3), nullptr);
    Data::TutorialData progress;
    manager.tutorialData = Engine::Ref<Data::TutorialData>(&progress);
    // None counts as finished and has no entry, so there is nothing to show.
    EXPECT_EQ(manager.ShowableTutorial(Data::TutorialType::None, true), nullptr);
    EXPECT_EQ(manager.ShowableTutorial(Data::TutorialType::卡牌使用1, false), &first);
    // Once its type is recorded, a step is no longer offered, though GetTutorial could still find
    // it.
    progress.list = {Data::TutorialType::卡牌使用1};
    EXPECT_EQ(manager.ShowableTutorial(Data::TutorialType::卡牌使用1, false), nullptr);
    EXPECT_TRUE(manager.IsFinished(Data::TutorialType::卡牌使用1));
}

TEST(ScreenFit, NarrowScreensWidenTheCameraToSevenPointTwoUnits) {
    // The visible width is twice the size times width over height. At size 5 this screen would
    // show 10 * 9 / 20 = 4.5 units, and 7.2 need a size of 8. The third case shows 14 * 0.5625 =
    // 7.875 and keeps its size.
    EXPECT_FLOAT_EQ(Manager::ScreenAdape::FitOrthographicSize(9, 20, 5), 8);
    EXPECT_FLOAT_EQ(Manager::ScreenAdape::FitOrthographicSize(720, 1000, 5), 5) << "exactly 7.2 wide stays";
    EXPECT_FLOAT_EQ(Manager::ScreenAdape::FitOrthographicSize(1080, 1920, 7), 7) << "wider stays wider";
}

TEST(ShippedLoadingPanel, TemplateBindsEveryPartTheScreenUses) {
    // No fixture is used here, so the test sets the resource root itself and clears the copy, the
    // loaded assets and the world at the end.
    Engine::Resources::SetRoot(CARDGAME_RESOURCES);
    Engine::Ref<Engine::GameObject> original = Engine::Resources::Load<Engine::GameObject>(Loading::TemplatePath);
    ASSERT_TRUE(original);
    Engine::Ref<Engine::GameObject> copy = Engine::Instantiate(*original);
    Engine::Ref<Loading> loading = copy->GetComponent<Loading>();
    ASSERT_TRUE(loading);
    EXPECT_TRUE(loading->cardView && loading->progressValue && loading->cardName && loading->cardDesc && loading->spriteFill);
    // The text's parent must be the copy's root; a reference left on the original would lead to
    // another object.
    EXPECT_EQ(&loading->progressValue->GetGameObject().GetTransform().Parent()->GetGameObject(), copy.Get())
        << "references point into the copy";
    // Find takes a path, so "power/text" means the child text below power.
    for (const char* part : {"icon", "type", "level", "name", "power/text"})
        EXPECT_NE(loading->cardView->GetTransform().Find(part), nullptr) << part;
    Engine::Destroy(copy);
    Engine::Resources::UnloadAll();
    Engine::World::Reset();
}
