/*
 * Covers saved cards and items whose ids the loaded content does not know. They read as empty
 * during play, yet they are kept beside their slot and written back on the next save, until the
 * player puts something else there. Each test writes a save file by hand, loads it into the live
 * asset, changes the slots around the unknown entry and compares the resulting text.
 */
#include <memory>
#include <string>

#include "Script/Data/BattleCardListAsset.h"
#include "Script/Data/CardLibAsset.h"
#include "Script/Data/EquipListData.h"
#include "Script/Data/SaveManager.h"
#include "Tests/Script/GameFixture.h"

using namespace GameTest;
using Manager::DataManager;
using Manager::SaveManager;

namespace {

// Entries the content does not know, in the slots the player can change around them.
class KeptAsideTest : public GameDataTest {};

TEST_F(KeptAsideTest, AnUnknownCardInABuildIsAnEmptySlotUntilThePlayerFillsIt) {
    // The text is later compared whole with the saver's output, so its field order and spacing
    // must match what the saver writes.
    const std::string saved =
        R"({"sameMax":2,"_currId":0,"EditMode":false,"list":[{"id":0,"max":8,"cardList":["突刺","丩连斩","","","","","",""]}]})";
    Write(SaveFile("出战卡组"), saved);
    Data::BattleCardListAsset* deck = DataManager::BuildCardData();
    ASSERT_TRUE(SaveManager::Load(*deck));
    EXPECT_EQ(deck->Cards()[1], "");
    EXPECT_EQ(deck->CardInfos()[1], nullptr);
    EXPECT_EQ(SaveManager::TextOf(*deck), saved) << "an untouched build saves as it was read";

    // Slot 0 already holds one copy. With sameMax at 2 a second is allowed, and slot 1 reads as
    // empty.
    deck->AddCard(DataManager::GetCardInfo("突刺"));
    EXPECT_EQ(deck->Cards()[1], "突刺") << "the player's card goes into the first empty slot";
    // Emptying the slot again shows that the unknown card is gone for good and does not return
    // once its place is free.
    deck->RemoveCard(DataManager::GetCardInfo("突刺"), 1);
    const std::string text = SaveManager::TextOf(*deck);
    EXPECT_EQ(text.find("丩连斩"), std::string::npos) << "the filled slot gave the unknown card up: " << text;
}

TEST_F(KeptAsideTest, DropsLeaveTheSlotOfAnUnknownItemAlone) {
    const std::string unknown = R"({"id":"未来斗笠","level":2})";
    const std::string empty = R"({"id":"","level":1})";
    // Max is 3 although four slots exist, so the last slot has to stay empty.
    Write(SaveFile("背包"), R"({"list":[)" + unknown + "," + empty + "," + empty + "," + empty + R"(],"type":0,"Max":3})");
    Data::EquipListData* bag = DataManager::BagAsset();
    ASSERT_TRUE(SaveManager::Load(*bag));
    EXPECT_TRUE(Data::EquipListData::IsEmptySlot(bag->list[0])) << "out of play";
    // Slot 0 reads as empty but is passed over, so the two drops land in slots 1 and 2 and the
    // third is refused.
    EXPECT_TRUE(bag->AddDrop(std::make_shared<Data::EquipData>("铁剑", 1)));
    EXPECT_TRUE(bag->AddDrop(std::make_shared<Data::EquipData>("头盔", 1)));
    EXPECT_FALSE(bag->AddDrop(std::make_shared<Data::EquipData>("护腿", 1))) << "the first Max slots are taken";
    EXPECT_EQ(Read(SaveFile("背包")),
              R"({"list":[)" + unknown + R"(,{"id":"铁剑","level":1},{"id":"头盔","level":1},)" + empty + R"(],"type":0,"Max":3})");
}

TEST_F(KeptAsideTest, EquippingOverAnUnknownWornItemMovesItToTheBagSlotTheNewItemLeaves) {
    const std::string unknown = R"({"id":"未来头盔","level":3})";
    const std::string empty = R"({"id":"","level":1})";
    Write(SaveFile("装备列表"), R"({"list":[)" + empty + "," + unknown + "," + empty + "," + empty + "," + empty + R"(],"type":1,"Max":5})");
    Data::EquipListData* worn = DataManager::EquipListAsset();
    Data::EquipListData* bag = DataManager::BagAsset();
    ASSERT_TRUE(SaveManager::Load(*worn));
    auto helmet = std::make_shared<Data::EquipData>("头盔", 1);
    ASSERT_TRUE(bag->AddDrop(helmet));
    // Null here means the body slot counts as free, so the plain equip path below applies instead
    // of an exchange.
    ASSERT_EQ(worn->FindSlotData(helmet), nullptr) << "the unknown item is in no body slot";

    // Equipping displaces the unknown item; Remove then takes the helmet out of bag slot 0, and
    // that is where the unknown item ends up.
    worn->ToEquip(helmet);
    bag->Remove(helmet);
    EXPECT_EQ(Read(SaveFile("装备列表")).find("未来头盔"), std::string::npos);
    EXPECT_EQ(Read(SaveFile("背包")), R"({"list":[)" + unknown + "," + empty + "," + empty + "," + empty + R"(],"type":0,"Max":3})");

    // Both files load at the next start, the unknown item kept again.
    ASSERT_TRUE(SaveManager::Load(*worn));
    ASSERT_TRUE(SaveManager::Load(*bag));
    EXPECT_EQ(worn->list[1]->id, "头盔");
    // Loading and writing again gives the same text, so the moved item survives a further round
    // trip.
    EXPECT_EQ(SaveManager::TextOf(*bag), Read(SaveFile("背包")));
}

} // namespace
