/*
 * Edits a deck and handles equipment through injected taps, then drops the loaded state and
 * compares the save files with what was done. Touch turns an object's screen position into a press
 * and a release on coming frames, so the presentation has to be started before the first tap.
 * Reloaded plays the part of a restart for one asset at a time, and is meaningful only after the
 * world, the resources and the manager dictionaries have been cleared.
 */
#include "Engine/Platform/Input.h"
#include "Engine/Platform/Presentation.h"
#include "Script/Data/SaveManager.h"
#include "Tests/Script/UI/MenuFixture.h"
#include "Script/UI/CardPanel/CardPanel.h"
#include "Script/UI/Character/ChaPanel.h"
#include "Script/UI/Equip/EquipListView.h"

namespace {

using Manager::DataManager;

// The card and character pages on the shipped templates, played only through pointer events injected into the
// input as a player's taps, then read back from the save files as the next start-up would.
class MenuPagesTest : public MenuTest::MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        Engine::PresentationSettings settings;
        settings.window.width = 1080;
        settings.window.height = 1920;
        std::string error;
        ASSERT_TRUE(Engine::Presentation::Start(settings, error)) << error;
    }
    void TearDown() override {
        Engine::Presentation::Stop();
        // Clears the injected input so that it does not carry over into the next test.
        Engine::Input::Reset();
        MenuFixture::TearDown();
    }
    // Press and release over the object in the next two frames, then let the frame after run.
    static void Touch(const Engine::GameObject& object) {
        // Layout runs first because the tap position is computed from the object's current
        // rectangle.
        Layout();
        ASSERT_TRUE(object.ActiveInHierarchy()) << object.Name();
        // If 40 frames have run, the press is set for frame 41 and the release for 42, and the
        // three frames run below end with 43.
        const int next = int(Engine::Application::FramesRun()) + 1;
        const glm::vec2 at = ScreenCentre(object);
        Engine::Input::SetSequence({{next, {Engine::PointerPhase::Down, 0, at}}, {next + 1, {Engine::PointerPhase::Up, 0, at}}});
        Frames(3);
    }
    static void Touch(const Engine::Component& root, const std::string& path) { Touch(Find(root, path)); }
    static void Touch(const Engine::GameObject& root, const std::string& path) { Touch(Find(root, path)); }
    static Engine::GameObject& Cell(const Engine::RectTransform& list, int index) { return list.GetChild(index)->GetGameObject(); }
    // A restart: the assets come again from the shipped content, then from their save files.
    template <typename T>
    static T& Reloaded(T* (*get)()) {
        // The getter supplies the asset and Load then applies its save file to it. A failed load
        // is reported, but the asset is still returned, so the caller's checks go on.
        T& asset = *get();
        EXPECT_TRUE(Manager::SaveManager::Load(asset)) << asset.Name();
        return asset;
    }
};

TEST_F(MenuPagesTest, EditAndSaveADeckThenEquipUnequipLevelUpAndSellAndReadTheSavesBack) {
    CardPanel& cards = Page<CardPanel>(CardPanel::Template);
    Touch(cards, "deck/btn-edit");
    Engine::RectTransform& row = static_cast<Engine::RectTransform&>(Find(cards, "deck/list").GetTransform());
    Touch(Cell(row, 7), "selected/remove");
    int feint = -1;
    // The card is found by id, so the test does not depend on the library's order; -1 means it is
    // not there.
    for (int i = 0; i < cards.libParent->ChildCount(); ++i)
        if (Cell(*cards.libParent, i).GetComponent<BattleCardUI>()->cardInfo->id == "佯攻") feint = i;
    ASSERT_GE(feint, 0);
    Touch(Cell(*cards.libParent, feint), "selected/add");
    Touch(cards, "deck/btn-save");
    ASSERT_FALSE(DataManager::BuildCardData()->EditMode);
    cards.GetGameObject().SetActive(false);

    auto& bag = DataManager::BagEquips();
    // Filling entries 0 and 1 directly fixes which cell holds the helmet and which the shoes for
    // the taps below.
    bag[0] = std::make_shared<Data::EquipData>("铁盔", 1);
    bag[1] = std::make_shared<Data::EquipData>("草鞋", 1);
    DataManager::goldData()->value(1000);
    ChaPanel& character = Page<ChaPanel>("Prefabs/UI/character-panel");
    EquipListView& bagList = *Find(character, "bag").GetComponent<EquipListView>();
    EquipListView& wornList = *Find(character, "equipped").GetComponent<EquipListView>();
    // The first tap selects the cell. Its buttons sit under "selected", and Touch fails on an
    // object that is not active, so the second tap depends on the first.
    Touch(Cell(*bagList.listRoot, 0));
    Touch(Cell(*bagList.listRoot, 0), "selected/add");
    ASSERT_TRUE(DataManager::Equips()[1]) << "the helmet is worn";
    Touch(Cell(*wornList.listRoot, 1));
    Touch(Cell(*wornList.listRoot, 1), "selected/remove");
    // Wearing the helmet emptied entry 0, which makes that the first free one when it comes back.
    ASSERT_TRUE(bag[0] && bag[0]->id == "铁盔") << "and back in the first free bag entry";
    Touch(Cell(*bagList.listRoot, 0));
    Touch(Cell(*bagList.listRoot, 0), "selected/info");
    Touch(*TopObject("TipLayer"), "window/levelup-row/btnLevelup");
    Touch(*TopObject("ConfirmLayer"), "content/btnOk");
    Touch(*TopObject("TipLayer"), "window/btnClose");
    Touch(Cell(*bagList.listRoot, 1));
    Touch(Cell(*bagList.listRoot, 1), "selected/info");
    Touch(*TopObject("TipLayer"), "window/sell-row/btnCell");
    Touch(*TopObject("ConfirmLayer"), "content/btnOk");
    EXPECT_FALSE(TopObject("TipLayer")) << "the sale closed the popup";
    // Worked out before the reset: 1000, less the cost of raising the helmet from level 1, plus
    // the price of the shoes sold at level 1.
    const int gold = 1000 - DataManager::GetEquipLevelCost(1) + DataManager::GetEquipPrice(1);

    // Objects, assets and cached dictionaries all go, so the values below cannot come from memory.
    // The page, list and bag references taken above must not be used from here on.
    Engine::World::Reset();
    Engine::Resources::UnloadAll();
    Manager::DataManager::dataDict().clear();
    Manager::ConfigManager::configDict().clear();
    Data::BattleCardListAsset& builds = Reloaded(&DataManager::BuildCardData);
    // The added card took slot 7, which the removal had freed, and its neighbour in slot 6 stayed
    // as it was.
    EXPECT_EQ(builds.Cards()[7], "佯攻");
    EXPECT_EQ(builds.Cards()[6], "紧急包扎");
    EXPECT_FALSE(builds.EditMode);
    EXPECT_TRUE(Manager::SaveManager::Load(*DataManager::CardLib()));
    Data::EquipListData& savedBag = Reloaded(&DataManager::BagAsset);
    ASSERT_TRUE(savedBag.list[0]);
    EXPECT_EQ(savedBag.list[0]->id, "铁盔");
    EXPECT_EQ(savedBag.list[0]->level, 2);
    EXPECT_TRUE(Data::EquipListData::IsEmptySlot(savedBag.list[1])) << "the shoes were sold";
    Data::EquipListData& savedWorn = Reloaded(&DataManager::EquipListAsset);
    // The helmet was worn only for a while, so the saved worn list must be empty again.
    for (const auto& item : savedWorn.list) EXPECT_TRUE(Data::EquipListData::IsEmptySlot(item));
    EXPECT_EQ(Reloaded(&DataManager::goldData).value(), gold);
}

} // namespace
