/*
 * Runs each saving action through the real screens and checks that memory and disk agree
 * afterwards. Actions gives a table of rows; Begin writes a known starting state and opens the
 * row's screen, and the row's act then does the taps. One test blocks the save folder, expects the
 * action to be undone and the player told, then repeats it with the folder back. The other kills a
 * child process after each write step in turn and reads what a new start would find. Both compare
 * maps of asset name to saved text.
 */
#include <csignal>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include "Engine/Core/Random.h"
#include "Engine/Platform/Files.h"
#include "Engine/UI/Toggle.h"
#include "Script/Data/ConfigManager.h"
#include "Script/Data/LevelListData.h"
#include "Script/Data/SaveManager.h"
#include "Tests/Script/UI/MenuFixture.h"
#include "Script/UI/CardPanel/BattleCardCfgUI.h"
#include "Script/UI/CardPanel/CardPanel.h"
#include "Script/UI/Character/ChaPanel.h"
#include "Script/UI/Common/CardInfoPanel.h"
#include "Script/UI/Battle/EndPanel.h"
#include "Script/UI/Equip/EquipInfoPanel.h"
#include "Script/UI/Equip/EquipListView.h"

namespace {

namespace fs = std::filesystem;
using Manager::DataManager;

// Every player action that saves, tapped on the shipped screens: a player with 1000 gold, a helmet
// in the bag and a sword worn, on level 1.
class PlayerActionSavingTest : public MenuTest::LevelOneFixture {
protected:
    // Saved text of every player data asset, by asset name.
    using State = std::map<std::string, std::string>;

    // Begin calls prepare, saves, then calls open; either may be null and is then skipped. act is
    // called without a check, so each row must have one.
    struct Action {
        const char* name;
        // The player data before the screen opens (saved before the screen opens).
        std::function<void(PlayerActionSavingTest&)> prepare;
        std::function<void(PlayerActionSavingTest&)> open;
        // The player's taps; made so that it can be repeated on the screen it leaves.
        std::function<void(PlayerActionSavingTest&)> act;
        // The deck editor keeps an edit that could not be saved open, unsaved.
        bool keepsEdit = false;
    };

    void SetUp() override {
        LevelOneFixture::SetUp();
        ShippedData();
    }
    // The shipped player data, as a new player starts with.
    void ShippedData() {
        // The cached data and configs are dropped together with the loaded resources, so changes
        // from the previous row cannot survive into the next. The toast template is loaded again
        // because it came from those resources.
        DataManager::dataDict().clear();
        Manager::ConfigManager::configDict().clear();
        Engine::Resources::UnloadAll();
        Manager::ToastManager::Instance()->ToastTemplate = Engine::Resources::Load<Engine::GameObject>("Prefabs/UI/Toast");
        saveList = Engine::Resources::Load<Data::SaveDataAsset>("Config/存档列表");
        ASSERT_TRUE(saveList);
        Manager::SaveManager::Instance()->saveDataAsset = saveList;
    }
    void TearDown() override {
        // The observer is global to the file layer, so it has to be removed here or it would go on
        // watching the writes of later tests.
        Engine::Files::SetWriteObserver(nullptr);
        Manager::SaveManager::ForgetFailures();
        LevelOneFixture::TearDown();
    }

    static std::vector<Action> Actions() {
        // The swap row taps exactly what the equip row taps; this extra worn item at index 1 is
        // the whole difference between them.
        auto withHelmetWorn = [](PlayerActionSavingTest& t) { t.Put(DataManager::EquipListAsset(), 1, "斗笠", 2); };
        return {
            {"card level-up", nullptr, &PlayerActionSavingTest::OpenCards,
             [](PlayerActionSavingTest& t) {
                 // Opens the popup only when none is on the layer, so a repeated run goes on with
                 // the one the failed attempt left open.
                 if (!Top<CardInfoPanel>("TipLayer")) Tap(t.LibCell("劈砍").GetGameObject());
                 Tap(Top<CardInfoPanel>("TipLayer")->btnLevelup->GetGameObject());
                 Answer(true);
             }},
            {"equipment level-up", nullptr, &PlayerActionSavingTest::OpenCharacter,
             [](PlayerActionSavingTest& t) {
                 t.OpenItemPopup();
                 Tap(Top<EquipInfoPanel>("TipLayer")->btnLevelup->GetGameObject());
                 Answer(true);
             }},
            {"sale", nullptr, &PlayerActionSavingTest::OpenCharacter,
             [](PlayerActionSavingTest& t) {
                 t.OpenItemPopup();
                 Tap(Top<EquipInfoPanel>("TipLayer")->btnCell->GetGameObject());
                 Answer(true);
             }},
            {"equip", nullptr, &PlayerActionSavingTest::OpenCharacter,
             [](PlayerActionSavingTest& t) { t.Act(t.bagList, 0, "add"); }},
            {"unequip", nullptr, &PlayerActionSavingTest::OpenCharacter,
             [](PlayerActionSavingTest& t) { t.Act(t.wornList, 0, "remove"); }},
            {"swap", withHelmetWorn, &PlayerActionSavingTest::OpenCharacter,
             [](PlayerActionSavingTest& t) { t.Act(t.bagList, 0, "add"); }},
            {"deck editor save", nullptr,
             [](PlayerActionSavingTest& t) {
                 // The card is taken out while opening, so the edit is already pending in memory
                 // before the action, and act is just the tap on save.
                 t.OpenCards();
                 Tap(*t.cards, "deck/btn-edit");
                 Tap(t.DeckCell(0), "selected/remove");
             },
             [](PlayerActionSavingTest& t) { Tap(*t.cards, "deck/btn-save"); }, true},
            {"build toggle", nullptr, &PlayerActionSavingTest::OpenCards,
             [](PlayerActionSavingTest& t) { Tap(t.BuildToggle(1).GetGameObject()); }},
            {"first win", nullptr, nullptr, [](PlayerActionSavingTest&) { Win(); }},
            {"repeated win", [](PlayerActionSavingTest&) { Engine::Resources::Load<Data::LevelListData>("Data/通关记录")->AddClear(1, 0); }, nullptr,
             [](PlayerActionSavingTest&) { Win(); }},
        };
    }

    // The player data of the row, written, and its screen opened.
    void Begin(const Action& action) {
        ShippedData();
        Put(DataManager::BagAsset(), 0, "铁盔", 1);
        Put(DataManager::EquipListAsset(), 0, "童子切", 3);
        DataManager::goldData()->_value = 1000;
        if (action.prepare) action.prepare(*this);
        // Saved after prepare and before the screen opens, so the disk holds the starting state
        // and any later difference comes from the screen or the action.
        Manager::SaveManager::Instance()->Save();
        if (action.open) action.open(*this);
        Frames(2);
    }

    void OpenCards() { cards = &Page<CardPanel>(CardPanel::Template); }
    void OpenCharacter() {
        ChaPanel& page = Page<ChaPanel>("Prefabs/UI/character-panel");
        bagList = Find(page, "bag").GetComponent<EquipListView>().Get();
        wornList = Find(page, "equipped").GetComponent<EquipListView>().Get();
    }
    void OpenItemPopup() {
        if (!Top<EquipInfoPanel>("TipLayer")) Act(bagList, 0, "info");
    }
    static void Win() {
        // The same drops in every run of the action.
        Engine::SeedAll(3);
        // GameState draws from its own generator, which is seeded besides the engine's. Different
        // drops would make the end states of two child runs differ and break the comparison with
        // after.
        GameUtility::GameState::random().Seed(3);
        EndPanel::Show(true);
        Frames(2);
    }
    // Replaces what stands at the index without growing the list, so the slot must exist already.
    static Data::EquipDataPtr Put(Data::EquipListData* list, int index, const std::string& id, int level) {
        auto item = std::make_shared<Data::EquipData>(id, level);
        list->list[size_t(index)] = item;
        return item;
    }
    // The first tap selects the cell, the second presses a button in its "selected" part. The cell
    // is looked up anew for the second tap.
    void Act(EquipListView* list, int index, const char* button) {
        Tap(Cell(list, index).GetGameObject());
        Tap(Cell(list, index), std::string("selected/") + button);
    }
    static EquipItemView& Cell(EquipListView* list, int index) {
        return *list->listRoot->GetChild(index)->GetGameObject().GetComponent<EquipItemView>();
    }
    BattleCardUI& LibCell(const std::string& id) {
        for (Engine::Transform* cell : cards->libParent->Children()) {
            Engine::Ref<BattleCardUI> view = cell->GetGameObject().GetComponent<BattleCardUI>();
            // Inactive cells are passed over because lists keep unused cells hidden, and those may
            // still carry the data of an earlier fill.
            if (cell->GetGameObject().ActiveSelf() && view && view->cardInfo && view->cardInfo->id == id) return *view;
        }
        throw std::runtime_error("no library cell " + id);
    }
    BattleCardUI& DeckCell(int slot) {
        return *Find(*cards, "deck/list").GetTransform().GetChild(slot)->GetGameObject().GetComponent<BattleCardUI>();
    }
    Engine::Toggle& BuildToggle(int index) {
        BattleCardCfgUI& strip = *cards->GetComponentInChildren<BattleCardCfgUI>();
        return *strip.GetTransform().GetChild(index)->GetGameObject().GetComponent<Engine::Toggle>();
    }

    // Written with the same serializer text the files are expected to hold, so a State from here
    // can be compared directly with one from Disk.
    State Memory() const {
        State state;
        for (const auto& asset : saveList->data) state[asset->Name()] = Engine::Serialization::ToJsonText(*asset);
        return state;
    }
    State Disk() const {
        State state;
        for (const auto& asset : saveList->data) state[asset->Name()] = Read(Manager::SaveManager::PathOf(*asset));
        return state;
    }
    // A file where the save folder belongs stops every write, even root's; the saves wait beside it.
    void Block() const {
        // The suffix is appended to the path text, so the folder path must not end in a slash, or
        // the target would lie inside the folder being moved.
        fs::rename(Folder(), Folder() + ".kept");
        Write(Folder(), "");
    }
    void Unblock() const {
        // The blocking file must go first, since a folder cannot be renamed onto a plain file.
        // Call this only after Block.
        fs::remove(Folder());
        fs::rename(Folder() + ".kept", Folder());
    }
    static std::string Folder() { return GameUtility::GameState::savePath(); }
    // Whether the action put the failure toast on screen, as the newest one.
    static bool ToldFailure(std::size_t toastsBefore) {
        // The count must have grown as well: on a second attempt the failure toast of the first
        // may still be showing, and its text alone would prove nothing.
        const std::vector<std::string> toasts = Toasts();
        return toasts.size() > toastsBefore && toasts.front() == Manager::SaveManager::SaveFailedText;
    }

    // Runs the row in a child process that dies right after the given write step of its action (never
    // for -1); false when the action ended before that step.
    bool RunKilledAfterStep(const Action& action, int step) {
        // Emptied before the fork, so each child starts from no saves and writes its own through
        // Begin.
        fs::remove_all(Folder());
        // The child works on a copy of the whole process, so the action changes the folder but not
        // the parent's memory.
        pid_t child = ::fork();
        if (child == 0) {
            Begin(action);
            int seen = 0;
            // Set after Begin, so the writes of the preparation are not counted. Counting starts
            // at 0: step 0 dies in the first observed write step, step 2 in the third, and -1
            // matches none.
            Engine::Files::SetWriteObserver([&seen, step](Engine::Files::WriteStep, const std::string&) {
                // SIGKILL cannot be caught, so no destructor or exit handler gets to finish or
                // tidy the write.
                if (seen++ == step) ::raise(SIGKILL);
            });
            action.act(*this);
            ::_exit(0);
        }
        // True just for a child ended by SIGKILL; one that reached _exit gives false, which is how
        // the caller learns that the action had no such step.
        int status = 0;
        ::waitpid(child, &status, 0);
        return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    }
    // What a new start of the game reads from the folder the child left.
    State FreshStart() {
        Manager::SaveManager::Instance()->LoadAll();
        return Memory();
    }
    // The saved state before and after the row's whole action, each from a child that ran to its end.
    std::pair<State, State> BeforeAndAfter(const Action& action) {
        Action untouched = action;
        // With an empty act the child leaves only what Begin saved, which is the state before the
        // action.
        untouched.act = [](PlayerActionSavingTest&) {};
        RunKilledAfterStep(untouched, -1);
        State before = FreshStart();
        RunKilledAfterStep(action, -1);
        return {before, FreshStart()};
    }

    Engine::Ref<Data::SaveDataAsset> saveList;
    // These point into the page that the row's open function made and are set again by the next
    // row that opens such a page.
    CardPanel* cards = nullptr;
    EquipListView* bagList = nullptr;
    EquipListView* wornList = nullptr;
};

TEST_F(PlayerActionSavingTest, AnActionThatCannotBeSavedLeavesWhatTheDiskHoldsAndTellsThePlayer) {
    for (const Action& action : Actions()) {
        SCOPED_TRACE(action.name);
        Begin(action);
        const State saved = Disk();
        const State before = Memory();
        // The second attempt starts from the state the first failure left, so it shows that a
        // failed save can be followed by another without drift.
        for (int attempt = 0; attempt < 2; ++attempt) {
            Block();
            const std::size_t toasts = Toasts().size();
            action.act(*this);
            EXPECT_TRUE(ToldFailure(toasts)) << "attempt " << attempt;
            Unblock();
            EXPECT_EQ(Disk(), saved);
            State memory = Memory();
            if (action.keepsEdit) {
                EXPECT_EQ(memory, before) << "the unsaved edit stays open as it was";
                EXPECT_TRUE(DataManager::BuildCardData()->EditMode);
                // The deck legitimately differs from the disk while its edit is open. Its entry is
                // replaced by the saved text so that the comparison below still covers all the
                // other assets.
                memory["出战卡组"] = saved.at("出战卡组");
            }
            EXPECT_EQ(memory, saved) << "attempt " << attempt << ": memory holds what the disk holds";
        }
        // The same taps with the disk back make the action whole.
        const std::size_t toasts = Toasts().size();
        action.act(*this);
        Frames(2);
        EXPECT_FALSE(ToldFailure(toasts));
        EXPECT_NE(Disk(), saved);
        EXPECT_EQ(Memory(), Disk());

        // Leftovers would mislead the next row: an open popup would be taken by the Top checks for
        // its own. Destroy waits for the frame, so the loop can walk the children while marking
        // them.
        Manager::UILayer::GetTipLayer().PopToRoot();
        for (Engine::Transform* page : content->Children()) Engine::Destroy(&page->GetGameObject());
        Frames(1);
        fs::remove_all(Folder());
    }
}

TEST_F(PlayerActionSavingTest, AStopAfterAnyWriteStepLeavesTheWholeActionOrNoneOfIt) {
    for (const Action& action : Actions()) {
        SCOPED_TRACE(action.name);
        const auto [before, after] = BeforeAndAfter(action);
        ASSERT_NE(before, after) << "the action changes the saves";
        int steps = 0;
        // Goes one step further each time until the action ends first. With three write steps,
        // runs 0, 1 and 2 are killed, run 3 ends by itself, and steps is 3.
        for (; RunKilledAfterStep(action, steps); ++steps) {
            SCOPED_TRACE("stopped after write step " + std::to_string(steps));
            Engine::LogCapture log;
            const State found = FreshStart();
            // Each asset must come from the same side; a mix such as gold already paid but the
            // item not yet raised matches neither state.
            EXPECT_TRUE(found == before || found == after);
            EXPECT_EQ(log.Errors(), 0);
            for (const auto& entry : fs::directory_iterator(Folder()))
                EXPECT_EQ(entry.path().extension(), ".save") << entry.path() << " outlived the start";
        }
        // Without a single observed step the loop body would not run and the test would pass
        // without checking anything.
        EXPECT_GT(steps, 0);
    }
}

} // namespace
