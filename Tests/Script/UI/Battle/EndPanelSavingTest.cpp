#include <algorithm>
#include <csignal>
#include <filesystem>

#include <sys/wait.h>
#include <unistd.h>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Instantiate.h"
#include "Engine/Platform/Files.h"
#include "Script/Core/GameState.h"
#include "Script/Data/SaveManager.h"
#include "Tests/Script/GameFixture.h"
#include "Tests/Script/UI/ToastSupport.h"
#include "Script/UI/Battle/EndPanel.h"

namespace {

// The end of a won battle on the fixture's level 0, made certain: a card, a helmet and a soul on the
// first win only, 150 gold on every win; against a data folder that fails or a process that is killed.
class EndPanelSavingTest : public GameTest::GameDataTest {
protected:
    void SetUp() override {
        GameDataTest::SetUp();
        GameUtility::GameState::level = 0;
        Engine::Ref<Engine::GameObject> root = Engine::GameObject::CreateWith<Engine::RectTransform>("EndPanel");
        panel = root->AddComponent<EndPanel>();
        PointAtAssets();
    }
    void TearDown() override {
        Engine::Files::SetWriteObserver(nullptr);
        Manager::SaveManager::ForgetFailures();
        GameUtility::GameState::level = -1;
        GameDataTest::TearDown();
    }
    void PointAtAssets() {
        panel->levelListData = Engine::Resources::Load<Data::LevelListData>("Data/通关记录");
        panel->levelListConfig = Engine::Resources::Load<Config::LevelListConfig>("Config/关卡列表");
        std::vector<Config::DropItem>& rows = panel->levelListConfig->GetDropGroup(0)->items;
        std::erase_if(rows, [](const Config::DropItem& row) { return row.id == "All"; });
        for (Config::DropItem& row : rows) row.ratio = 1;
    }
    // A new start of the game: shipped values, then every save file read back by the save manager.
    void Restart() {
        Manager::DataManager::dataDict().clear();
        Engine::Resources::UnloadAll();
        auto* list = Manager::DataManager::Get<Data::SaveDataAsset>("存档列表", "Data/");
        list->data.push_back(Engine::Ref<GameUtility::AssetBase>(Engine::Resources::Load<Data::LevelListData>("Data/通关记录").Get()));
        Engine::Ref<Engine::GameObject> holder = Engine::GameObject::Create("SaveManager");
        Engine::Ref<Manager::SaveManager> manager = holder->AddComponent<Manager::SaveManager>();
        manager->saveDataAsset = Engine::Ref<Data::SaveDataAsset>(list);
        manager->LoadAll();
        Engine::Destroy(holder);
        PointAtAssets();
    }
    // Runs the win in a child process that dies right after the given step of its atomic writes;
    // false when the win ended before that step.
    bool WinKilledAfterWriteStep(int step) {
        pid_t child = ::fork();
        if (child == 0) {
            int seen = 0;
            Engine::Files::SetWriteObserver([&seen, step](Engine::Files::WriteStep, const std::string&) {
                if (seen++ == step) ::raise(SIGKILL);
            });
            panel->Setup(true);
            ::_exit(0);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    }
    static int Count(const std::vector<Data::EquipDataPtr>& items, const std::string& id) {
        return int(std::count_if(items.begin(), items.end(), [&id](const Data::EquipDataPtr& item) { return item && item->id == id; }));
    }
    static int CardCount(const std::string& id) {
        const auto& cards = Manager::DataManager::CardLib()->cardList;
        return int(std::count_if(cards.begin(), cards.end(), [&id](const Data::CardInfoPtr& card) { return card && card->id == id; }));
    }
    std::vector<std::string> FolderEntries() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(GameUtility::GameState::savePath()))
            names.push_back(entry.path().filename().string());
        return names;
    }

    Engine::Ref<EndPanel> panel;
};

// What a start finds of the win: the clear with every first-clear reward, or none of it.
struct WinState {
    bool cleared = false;
    int helmets = 0;
    int cards = 0;
    int gold = 0;
};

TEST_F(EndPanelSavingTest, AKillAnywhereInTheSavesOfAWinKeepsTheWinWholeOrLeavesNoneOfIt) {
    int killedAt = 0;
    for (int step = 0; WinKilledAfterWriteStep(step); ++step, ++killedAt) {
        SCOPED_TRACE("killed after write step " + std::to_string(step));
        Engine::LogCapture log;
        Restart();
        EXPECT_EQ(log.Errors(), 0) << "every save the killed game left parses";
        for (const std::string& name : FolderEntries()) {
            EXPECT_EQ(name.find(".tmp."), std::string::npos) << name << " outlived the restart";
            EXPECT_EQ(name.find("journal"), std::string::npos) << name << " outlived the restart";
        }
        const WinState found{panel->levelListData->IsCleard(0), Count(Manager::DataManager::BagAsset()->list, "头盔"),
                             CardCount("新卡"), Manager::DataManager::goldData()->value()};
        // The fixture content has no skill config for the card, so a start keeps it out of play.
        const bool whole = found.cleared && found.helmets == 1 && found.gold == 250;
        const bool none = !found.cleared && found.helmets == 0 && found.gold == 100;
        EXPECT_TRUE(whole || none) << "cleared " << found.cleared << ", helmets " << found.helmets << ", cards "
                                   << found.cards << ", gold " << found.gold;

        panel->Setup(true);  // the player wins the level again
        EXPECT_TRUE(panel->levelListData->IsCleard(0));
        EXPECT_EQ(Count(Manager::DataManager::BagAsset()->list, "头盔"), 1) << "a first-clear reward lost or doubled";
        EXPECT_LE(CardCount("新卡"), 1) << "a first-clear reward doubled";
        EXPECT_EQ(Manager::DataManager::goldData()->value(), whole ? 400 : 250);

        std::filesystem::remove_all(GameUtility::GameState::savePath());
        Restart();
    }
    // The clear, the card, the bag and the gold: a journal (two steps), four files (two each), the
    // journal's removal.
    EXPECT_EQ(killedAt, 11);
}

TEST_F(EndPanelSavingTest, AWinThatCannotBeSavedGrantsNothingShowsNoDropsAndToldThePlayer) {
    GameTest::ToastScene toasts;
    Engine::Ref<Engine::GameObject> drops = Engine::GameObject::CreateWith<Engine::RectTransform>("drops");
    panel->dropParent = Engine::Ref<Engine::RectTransform>(&static_cast<Engine::RectTransform&>(drops->GetTransform()));
    Write(GameUtility::GameState::savePath(), "");  // a file where the save folder belongs
    Engine::LogCapture log;
    panel->Setup(true);
    EXPECT_FALSE(panel->levelListData->IsCleard(0)) << "the clear is not kept when it was not saved";
    EXPECT_EQ(Count(Manager::DataManager::BagAsset()->list, "头盔"), 0);
    EXPECT_EQ(CardCount("新卡"), 0);
    EXPECT_EQ(Manager::DataManager::goldData()->value(), 100);
    EXPECT_FALSE(panel->dropParent->GetGameObject().ActiveSelf()) << "no reward is shown as won";
    ASSERT_EQ(toasts.manager->ToastList.size(), 1u);
    EXPECT_EQ(toasts.manager->ToastList.front()->text->text, Manager::SaveManager::SaveFailedText);
    EXPECT_FALSE(Manager::SaveManager::Failures().empty());
    EXPECT_TRUE(log.Contains("progress not saved", Engine::LogLevel::Error));

    // Once the disk is back, the next win is the first one: every first-clear reward, once.
    std::filesystem::remove(GameUtility::GameState::savePath());
    panel->Setup(true);
    EXPECT_EQ(CardCount("新卡"), 1);
    Restart();
    EXPECT_TRUE(panel->levelListData->IsCleard(0));
    EXPECT_EQ(Count(Manager::DataManager::BagAsset()->list, "头盔"), 1);
    EXPECT_EQ(Manager::DataManager::goldData()->value(), 250);

    // Outside a player action a failed save still reaches its caller.
    std::filesystem::remove_all(GameUtility::GameState::savePath());
    Write(GameUtility::GameState::savePath(), "");
    EXPECT_THROW(Manager::DataManager::goldData()->value(1), std::runtime_error);
}

} // namespace
