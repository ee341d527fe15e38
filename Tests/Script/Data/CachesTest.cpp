/*
 * Exercises the lookups that the two static managers offer over cached assets: when a load
 * happens, what counts as a hit, and what the accessors derive from the shared objects. The
 * managers return pointers and references into their caches, so a change made through one accessor
 * is seen by the next. Many checks therefore compare object identity and not just content.
 */
#include "Script/Battle/ChaState.h"
#include "Engine/Core/GameObject.h"
#include "Script/Core/AssetLoader.h"
#include "Tests/Script/GameFixture.h"

using namespace GameTest;
using GameUtility::AssetLoader;
using Manager::ConfigManager;
using Manager::DataManager;

class CachesTest : public GameDataTest {};

TEST_F(CachesTest, GetSkillLoadsOncePresentRetriesMissingAndNeverLoadsAnEmptyName) {
    // The counter is a running total, so the checks look at differences from this starting value.
    int before = AssetLoader::LoadCount();
    EXPECT_EQ(ConfigManager::GetSkill(""), nullptr);
    EXPECT_EQ(AssetLoader::LoadCount(), before);
    // The empty name is turned away before the cache is touched, so it leaves no entry behind.
    EXPECT_EQ(ConfigManager::configDict().count(""), 0u);

    Config::SkillAsset* skill = ConfigManager::GetSkill("突刺");
    ASSERT_NE(skill, nullptr);
    EXPECT_EQ(ConfigManager::GetSkill("突刺"), skill);
    EXPECT_EQ(AssetLoader::LoadCount(), before + 1);

    EXPECT_EQ(ConfigManager::GetSkill("没有"), nullptr);
    EXPECT_EQ(ConfigManager::GetSkill("没有"), nullptr);
    // One load for the skill that exists plus two for the missing one makes three: a null result
    // is not served from the cache.
    EXPECT_EQ(AssetLoader::LoadCount(), before + 3) << "a missing asset is asked for again each time";
}

TEST_F(CachesTest, KeyIsTheNameAloneAndAnotherTypeGivesNull) {
    // This first call puts the name into the cache, which the mistyped lookups below then hit.
    ASSERT_NE(DataManager::goldData(), nullptr);
    // Same name, other folder and type: the cached gold asset is found and is not a skill.
    EXPECT_EQ(ConfigManager::Get<Config::SkillAsset>("钱币", "Data/"), nullptr);
    EXPECT_EQ(DataManager::Get<Config::SkillAsset>("钱币", "Config/SKill/"), nullptr);
    EXPECT_NE(DataManager::goldData(), nullptr);
}

TEST_F(CachesTest, UnloadedEntriesAreLoadedAgain) {
    Data::CardLibAsset* first = DataManager::CardLib();
    // Emptying the list marks the cached object. Finding three cards after the unload shows that a
    // new load took place.
    first->cardList.clear();
    Engine::Resources::UnloadAll();
    Data::CardLibAsset* second = DataManager::CardLib();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->cardList.size(), 3u);
}

TEST_F(CachesTest, CardsSortsTheSharedArrayInPlaceOwnedFirst) {
    std::vector<std::string>& cards = DataManager::Cards();
    EXPECT_EQ(cards, (std::vector<std::string>{"b", "d", "a", "c"}));
    EXPECT_EQ(&cards, &ConfigManager::Cards());
    EXPECT_EQ(ConfigManager::Cards(), (std::vector<std::string>{"b", "d", "a", "c"}));
    // Pushing into the library directly makes c owned without an event or a save. The next call
    // sorts again and c moves ahead of a.
    DataManager::CardLib()->cardList.push_back(std::make_shared<Data::CardInfo>("c", 1));
    EXPECT_EQ(DataManager::Cards(), (std::vector<std::string>{"b", "d", "c", "a"}));
}

TEST_F(CachesTest, LevelupCardStopsAtFourAndIgnoresUnownedIds) {
    DataManager::LevelupCard("b");
    DataManager::LevelupCard("d");
    DataManager::LevelupCard("无");
    // b goes from 1 to 2, d is already at the top level and stays at 4, and the unowned id is not
    // added.
    EXPECT_EQ(DataManager::GetCardInfo("b")->level, 2);
    EXPECT_EQ(DataManager::GetCardInfo("d")->level, 4);
    EXPECT_EQ(DataManager::GetCardInfo("无"), nullptr);
    EXPECT_FALSE(Exists(SaveFile("卡牌库"))) << "the lookup helper does not save";
}

TEST_F(CachesTest, EquipmentTablesReadLevelMinusOneAndThrowOutside) {
    // Level 1 reads entry 0. The cost table ends at level 3, since a level 4 item has no further
    // step to pay for, while the ratio table still has an entry for level 4.
    EXPECT_EQ(DataManager::GetEquipPrice(1), 5);
    EXPECT_EQ(DataManager::GetEquipLevelCost(3), 30);
    EXPECT_FLOAT_EQ(DataManager::GetEqipPropRatio(4), 3);
    EXPECT_THROW(DataManager::GetEquipPrice(0), std::out_of_range);
    EXPECT_THROW(DataManager::GetEquipLevelCost(4), std::out_of_range);
}

TEST_F(CachesTest, DeckAccessorsFollowTheCurrentBuild) {
    EXPECT_FALSE(DataManager::HasCard());
    DataManager::BuildCardData()->currId(1);
    EXPECT_TRUE(DataManager::HasCard());
    EXPECT_FALSE(DataManager::HasEnoughCards());
    // The result lines up with the eight slots, so unowned and empty ones appear as null.
    // BuildCards leaves those two out, hence 8 - 2 = 6.
    std::vector<Data::CardInfoPtr> infos = DataManager::CardInfos();
    ASSERT_EQ(infos.size(), 8u);
    EXPECT_EQ(infos[0], DataManager::GetCardInfo("b")) << "the library's own card objects";
    EXPECT_EQ(infos[5], nullptr) << "an unowned id";
    EXPECT_EQ(infos[6], nullptr) << "an empty slot";
    EXPECT_EQ(DataManager::BuildCards().size(), 6u);
    EXPECT_EQ(DataManager::BuildCardData()->GetCardCount("突刺"), 2);
    // The card sits in slots 4 and 7, and the first match is returned.
    EXPECT_EQ(DataManager::BuildCardData()->FindIdx(DataManager::GetCardInfo("突刺")), 4);
    EXPECT_EQ(DataManager::BuildCardData()->FindIdx(nullptr), -1);
}

TEST_F(CachesTest, OwenEquipsSkipsEmptySlots) {
    std::vector<Data::EquipDataPtr>& equips = DataManager::Equips();
    equips[0] = std::make_shared<Data::EquipData>("铁剑", 1);
    equips[1] = std::make_shared<Data::EquipData>("", 1);
    // Level 5 lies above the top level, so this item counts as empty although its id is known.
    // Slots 2 and 3 are left as the fixture gave them, which leaves slot 0 as the one owned item.
    equips[4] = std::make_shared<Data::EquipData>("护腿", 5);
    std::vector<Data::EquipDataPtr> owned = DataManager::OwenEquips();
    ASSERT_EQ(owned.size(), 1u);
    EXPECT_EQ(owned[0], equips[0]);
}

TEST_F(CachesTest, FighterSkillLevelAndDamageComeFromItsLearnedSkills) {
    Engine::Ref<Battle::ChaState> fighter = Engine::GameObject::Create("fighter")->AddComponent<Battle::ChaState>();
    fighter->LearnSkill(Battle::SkillModel("突刺", Battle::TimelineModel{}), 3);
    EXPECT_EQ(DataManager::GetSkillLevel(*fighter, "突刺"), 3);
    EXPECT_EQ(DataManager::GetSkillLevel(*fighter, "格挡"), 1) << "not learned";
    // The level comes from the fighter's learned skill, here 3, and picks the number from the
    // description.
    EXPECT_EQ(DataManager::GetSkillDamage(*fighter, "突刺"), 20);
    EXPECT_EQ(DataManager::GetSkillDamage(*fighter, "格挡"), 1) << "a description without numbers gives 1";
    EXPECT_EQ(DataManager::GetSkillDamage(*fighter, "无此技能"), 0);
}
