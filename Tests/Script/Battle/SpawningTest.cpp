/*
 * Checks how the actor manager turns a level's monster and role slots into registered fighters.
 * Awake only starts the work: templates load first, so the tests run a few frames before looking
 * up a fighter. Enemies are created before the player's fighters and get their AI after a further
 * delay, while the player's fighters put on the equipment from the data dictionaries during
 * creation. The fixture fills those dictionaries before each test and empties them afterwards.
 */
#include "Tests/Script/Battle/BattleFixture.h"
#include "Script/Battle/AI/SimpleAI.h"
#include "Script/Data/DataManager.h"
#include "Script/Data/EquipConfig.h"
#include "Script/Data/EquipListData.h"

using namespace BattleTest;

class SpawningTest : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        // The player's equipped items: one arm piece at level 2 that gives limbs 10 health.
        equipped.SetName("装备列表");
        // The null entry makes sure that wearing the equipment copes with a gap in the list.
        equipped.list = {std::make_shared<Data::EquipData>("护臂", 2), nullptr};
        levels.SetName("装备升级配置");
        // Level 2 reads the second ratio, so the arm piece gives 10 x 1.5 = 15 health.
        levels.ratio = {1.0f, 1.5f, 2.0f, 2.5f};
        armour.SetName("护臂");
        armour.info.tagProps = {Config::TagProp{"肢体", ChaProperty(0, 10)}};
        armour.info.skills = {Config::SkillSturct{"追击", 1}};
        armour.info.buffs = {"治疗"};
        Manager::DataManager::dataDict()["装备列表"] = Engine::Ref<GameUtility::AssetBase>(&equipped);
        Manager::DataManager::dataDict()["装备升级配置"] = Engine::Ref<GameUtility::AssetBase>(&levels);
        Manager::ConfigManager::configDict()["护臂"] = Engine::Ref<GameUtility::AssetBase>(&armour);
    }
    void TearDown() override {
        // The dictionaries point at members of this fixture, so the entries must go before the
        // fixture does.
        Manager::DataManager::dataDict().erase("装备列表");
        Manager::DataManager::dataDict().erase("装备升级配置");
        Manager::ConfigManager::configDict().erase("护臂");
        BattleFixture::TearDown();
    }
    Data::EquipListData equipped;
    Config::EquipLevelConfig levels;
    Config::EquipAsset armour;

    Config::MonsterAsset* Slot(const std::string& name, std::vector<std::string> tags, int side, int hp) {
        auto config = std::make_unique<Config::MonsterAsset>();
        config->SetName(name);
        config->tags = std::move(tags);
        config->side = side;
        config->prop = ChaProperty(0, hp, 10);
        config->viewTemplate = "card";
        // The number of slots made so far becomes the x position, so each slot stands elsewhere
        // and a test can tell whose position a fighter received.
        config->pos = glm::vec3(static_cast<float>(configs.size()), 1.0f, 0.0f);
        config->InitPower = 4;
        config->ImmuneTime = 0.5f;
        configs.push_back(std::move(config));
        // The pointer stays valid when more slots are added, because the list holds owning
        // pointers and growing it does not move the assets.
        return configs.back().get();
    }
};

TEST_F(SpawningTest, FightersRegisterInLevelOrderEnemiesFirst) {
    ActorManager& actors = *actorManager;
    actors.roles = {ActorManager::MonsterRef(Slot("主体", {"主角", "身躯"}, 0, 90)),
                    ActorManager::MonsterRef(Slot("左", {"主角", "肢体", "左手"}, 0, 30))};
    Config::MonsterAsset* bossSlot = Slot("首领", {"怪物", "身躯"}, 1, 120);
    // The second skill names a timeline row that does not exist; the fighter must still be created
    // with the first.
    bossSlot->skills = {Config::SkillSturct{"劈砍", 2}, Config::SkillSturct{"不存在", 1}};
    bossSlot->buffs = {"复活"};
    actors.monsters = {ActorManager::MonsterRef(bossSlot), ActorManager::MonsterRef(Slot("爪", {"怪物", "肢体"}, 1, 40))};
    actorManager->Awake();
    EXPECT_TRUE(actors.GetActors().empty()) << "creation waits for the template loads";
    RunFrames(3);
    std::vector<std::string> names;
    std::vector<int> ids;
    for (ChaState* cs : actors.GetActors()) {
        names.push_back(cs->Name());
        ids.push_back(cs->Id);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"首领", "爪", "主体", "左"}));
    // Ids follow the order of creation, so the boss gets 1 although the roles were set up first.
    EXPECT_EQ(ids, (std::vector<int>{1, 2, 3, 4}));
    ChaState* boss = actors.GetActor("首领");
    EXPECT_EQ(actors.mainEnemy(), boss);
    EXPECT_EQ(actors.mainActor()->Name(), "主体");
    EXPECT_EQ(boss->skills.size(), 1u) << "a skill without a row is skipped";
    EXPECT_EQ(boss->skills.front()->level, 2);
    EXPECT_TRUE(boss->Is免死());
    EXPECT_EQ(boss->resource->power, 4);
    EXPECT_EQ(boss->resource->hp, 120);
    EXPECT_NEAR(boss->immuneTime(), 0.5f, 0.05f) << "given at creation, then counted down in battle";
    // The boss was the third slot made, hence x = 2.
    EXPECT_EQ(boss->GetTransform().LocalPosition(), glm::vec3(2.0f, 1.0f, 0.0f));
    // Because the fighter refers to this list, the config must outlive it, and a change to the
    // list shows in both.
    EXPECT_EQ(&boss->tags(), &bossSlot->tags) << "the tags are the config's own list";
    EXPECT_TRUE(boss->chaFlip) << "the look is in place";
}

TEST_F(SpawningTest, EnemiesStartTheirAiAfterTheDelayUnlessGone) {
    ActorManager& actors = *actorManager;
    actors.monsters = {ActorManager::MonsterRef(Slot("首领", {"怪物", "身躯"}, 1, 120)),
                       ActorManager::MonsterRef(Slot("爪", {"怪物", "肢体"}, 1, 40))};
    actorManager->Awake();
    SceneVariants::Pause(true);  // the delay is wall-clock time, not held by the pause flag
    RunFrames(3);
    ASSERT_TRUE(actors.GetActor("爪"));
    // Removed while the delay is running, so the delayed start meets a fighter that is gone and
    // must still reach the boss.
    Engine::Destroy(&actors.GetActor("爪")->GetGameObject());
    // 60 x 14 / 10 is 84 frames, less the 3 already run. The AI must be absent after 84 frames and
    // present after 87, which puts the delay at about 1.4 s.
    RunFrames(60 * 14 / 10 - 3);
    EXPECT_FALSE(actors.GetActor("首领")->GetComponent<SimpleAI>());
    RunFrames(3);
    auto ai = actors.GetActor("首领")->GetComponent<SimpleAI>();
    ASSERT_TRUE(ai);
    EXPECT_TRUE(ai->running());
    EXPECT_EQ(ai->chaState, actors.GetActor("首领"));
}

TEST_F(SpawningTest, ARegisteredNameIsTakenOverInPlace) {
    BuildBoard();
    ChaState* second = AddFighter("left", {"主角", "肢体"}, 0, 10, 0);
    const auto all = actorManager->GetActors();
    // The board already has five fighters, so a count of five means the new one replaced the old
    // left, and its index shows that it kept the place.
    ASSERT_EQ(all.size(), 5u);
    EXPECT_EQ(all[1], second);
    // Left, right and claw carry this tag; claw was registered last.
    EXPECT_EQ(actorManager->GetActorByTags({"肢体"}), claw) << "the last one that carries a tag";
}

TEST_F(SpawningTest, PlayerFightersWearTheEquipmentBeforeTheirBaseProperties) {
    ActorManager& actors = *actorManager;
    actors.roles = {ActorManager::MonsterRef(Slot("主体", {"主角", "身躯"}, 0, 90)),
                    ActorManager::MonsterRef(Slot("左", {"主角", "肢体", "左手"}, 0, 30))};
    actorManager->Awake();
    RunFrames(3);
    ChaState* body = actors.GetActor("主体");
    ChaState* hand = actors.GetActor("左");
    ASSERT_TRUE(body && hand);
    EXPECT_EQ(hand->resource->hp, 45) << "30 + 10 x 1.5, counted in the starting health";
    EXPECT_EQ(body->resource->hp, 90) << "the bonus is for limbs only";
    for (ChaState* cs : {body, hand}) {
        EXPECT_TRUE(cs->GetSkillById("追击")) << cs->Name() << " learns every equipped skill";
        EXPECT_TRUE(cs->HasBuff("治疗")) << cs->Name() << " carries every equipped buff";
    }
    // The slot starts with 4 power and allows 10, so nothing is cut off.
    EXPECT_EQ(hand->resource->power, 4) << "its own power, clamped by its own maximum";
}
