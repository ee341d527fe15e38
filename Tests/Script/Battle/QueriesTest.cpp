/*
 * Checks the lookups that skills and AI use to find fighters: by side, by tag, by lowest health
 * and at random, plus the shared resource pool of a side and the merging of two skills. The tests
 * start from the fixture's board of player, left, right, boss and claw, and since lists come back
 * in that order, they compare names in sequence. Fighters are then killed, buffed or added to show
 * which lookups notice. Side lookups go by the side number, while the pool goes by tags, so the
 * two can disagree about one fighter.
 */
#include "Tests/Script/Battle/BattleFixture.h"

using namespace BattleTest;

class QueriesTest : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        BuildBoard();
    }
    static std::vector<std::string> Names(const std::vector<ChaState*>& list) {
        std::vector<std::string> names;
        // A null entry becomes "none", so a failed lookup shows up as a readable mismatch instead
        // of a crash.
        for (ChaState* cs : list) names.push_back(cs ? cs->Name() : "none");
        return names;
    }
    static std::string Name(ChaState* cs) { return cs ? cs->Name() : "none"; }
};

TEST_F(QueriesTest, SidesComeFromTheSideNumberAndInvincibleEnemiesHide) {
    EXPECT_EQ(Names(SceneVariants::GetEnemys("left")), (std::vector<std::string>{"boss", "claw"}));
    EXPECT_EQ(Names(SceneVariants::GetAllys("left")), (std::vector<std::string>{"player", "left", "right"}));
    claw->AddBuff(AddBuffInfo(PlainBuff("无敌", 1), Obj(claw), Obj(claw), 1, 1.0f, true, true));
    EXPECT_EQ(Names(SceneVariants::GetEnemys("left")), std::vector<std::string>{"boss"});
    EXPECT_EQ(Names(SceneVariants::GetAllys("boss")), (std::vector<std::string>{"boss", "claw"}));
    // An unknown name has no allies, and its enemies are everyone from both sides except claw,
    // which is still hidden by the buff added above.
    EXPECT_EQ(Names(SceneVariants::GetEnemys("nobody")), (std::vector<std::string>{"player", "left", "right", "boss"}));
    EXPECT_TRUE(SceneVariants::GetAllys("nobody").empty());
    EXPECT_TRUE(SceneVariants::GetEnemys("left", 0).empty());
    EXPECT_EQ(SceneVariants::GetEnemys("boss", 10).size(), 3u);

    right->dead = true;
    EXPECT_EQ(Names(SceneVariants::GetHands("player")), std::vector<std::string>{"left"});
    EXPECT_EQ(Names(SceneVariants::GetHandsIncludeDead("player")), (std::vector<std::string>{"left", "right"}));
}

TEST_F(QueriesTest, SingleFighterQueriesFallBackToTheFirst) {
    EXPECT_EQ(Name(SceneVariants::GetAlly("left", "不存在")), "player");
    // Unlike GetAlly and GetEnemy, which fall back to the first of their list when no one carries
    // the tag, GetHand gives null.
    EXPECT_EQ(Name(SceneVariants::GetHand("left", "不存在")), "none");
    EXPECT_EQ(Name(SceneVariants::GetEnemy("left")), "boss");
    EXPECT_EQ(Name(SceneVariants::GetEnemy("left", "肢体")), "claw");
    EXPECT_EQ(Name(SceneVariants::GetEnemy("left", "不存在")), "boss");
    EXPECT_EQ(Name(SceneVariants::GetBody("right")), "player");
    EXPECT_EQ(Name(SceneVariants::GetAnotherHand("left")), "right");
    right->dead = true;
    EXPECT_EQ(Name(SceneVariants::GetAnotherHand("left")), "player") << "the other hand dead: the first ally";
    EXPECT_EQ(Name(SceneVariants::GetAnotherHand("player")), "none");
    EXPECT_EQ(Name(SceneVariants::GetAnotherHand("nobody")), "none");
}

TEST_F(QueriesTest, LowHealthPicksTheFirstLowerThanTheFirstAlly) {
    player->resource->hp = 50;
    left->resource->hp = 30;
    right->resource->hp = 10;
    // Right has the least health, yet left is returned: the search stops at the first ally below
    // the first ally's 50 rather than looking for the minimum.
    EXPECT_EQ(Name(SceneVariants::GetLowHpAlly("left")), "left");
    player->resource->hp = 5;
    // No ally is below 5, so the first ally itself is the answer.
    EXPECT_EQ(Name(SceneVariants::GetLowHpAlly("left")), "player");
    player->resource->hp = 50;  // 50 of 100 against 30 of 30 and 10 of 30
    // As shares these are 0.5, 1.0 and 0.33, so left is passed over and right is the first below
    // the player.
    EXPECT_EQ(Name(SceneVariants::GetLowPencentHpAlly("left")), "right");
}

TEST_F(QueriesTest, RandomPicksDrawOnceAndNotAtAllForEmptyLists) {
    Engine::SystemRandom& random = GameUtility::GameState::random();
    // The value drawn after a query, against the one drawn after exactly `draws` plain draws.
    auto drawsOf = [&random](const std::function<void()>& query, int draws) {
        random.Seed(11);
        query();
        const int after = random.Next();
        random.Seed(11);
        for (int i = 0; i < draws; ++i) random.Next(2);
        return after == random.Next();
    };
    ChaState* picked = nullptr;
    EXPECT_TRUE(drawsOf([&] { picked = SceneVariants::GetRandomEnemy("left"); }, 1));
    EXPECT_TRUE(picked == boss || picked == claw);
    EXPECT_TRUE(drawsOf([&] { SceneVariants::GetRandomAlly("left"); }, 1));
    boss->dead = true;
    claw->dead = true;
    // The pick made earlier was boss or claw, so the null checked next must have been written by
    // this query.
    EXPECT_TRUE(drawsOf([&] { picked = SceneVariants::GetRandomEnemy("left"); }, 0));
    EXPECT_EQ(picked, nullptr);
    EXPECT_TRUE(drawsOf([&] { picked = SceneVariants::GetRandomAll(); }, 1));
    EXPECT_NE(picked, nullptr) << "the whole registry, dead included";
}

TEST_F(QueriesTest, SidePoolFollowsTagsWhileQueriesFollowTheSideNumber) {
    // Carries the monster tag but stands on side 0, so tags and side number point to different
    // sides.
    ChaState* turncoat = AddFighter("turncoat", {"怪物", "肢体"}, 0, 10, 0);
    EXPECT_EQ(Name(SceneVariants::GetAllys("left")[3]), "turncoat");
    SceneVariants::ModResource(turncoat, ChaResource(0, -4, 0));
    EXPECT_EQ(boss->resource->power, 6) << "its costs come from the pool its tags name";
    EXPECT_TRUE(SceneVariants::EnoughRes(turncoat, ChaResource(0, 6, 0)));
    EXPECT_FALSE(SceneVariants::EnoughRes(turncoat, ChaResource(0, 7, 0)));
    ChaState* neutral = AddFighter("neutral", {}, 3, 10, 0);
    // Without a side tag there is no pool to pay from, so even a cost of nothing is refused.
    EXPECT_FALSE(SceneVariants::EnoughRes(neutral, ChaResource(0, 0, 0)));
}

TEST_F(QueriesTest, MergedSkillPlaysBothEffectsBackToBack) {
    // The rows must be in place before the skills are built, because SkillModel copies its
    // timeline from the row of its key.
    timelineRows["甲"] = TimelineModel("甲", {TimelineNode(0.3f, LogEvent("a"), nullptr)}, 1.0f, TimelineGoTo(0.5f, 0.1f));
    timelineRows["乙"] = TimelineModel("乙", {TimelineNode(0.2f, LogEvent("b"), nullptr)}, 0.5f, TimelineGoTo::Null);
    AddSkillConfig("甲", {1}, {0.1f}, {0, 0}, {0, 0});
    AddSkillConfig("乙", {1}, {0.1f}, {0, 0}, {0, 0});
    const SkillObj first(SkillModel("甲", "甲"));
    const SkillObj second(SkillModel("乙", "乙"));
    const TimelineModel merged = SceneVariants::MergetSkill(first, second);
    EXPECT_EQ(merged.id, "甲");
    EXPECT_FLOAT_EQ(merged.duration, 1.5f);
    ASSERT_EQ(merged.nodes->size(), 2u);
    EXPECT_FLOAT_EQ((*merged.nodes)[0].timeElapsed, 0.3f);
    // The second skill's nodes move by the first one's duration: 0.2 + 1.0 = 1.2. Id and charge
    // point come from the first skill.
    EXPECT_FLOAT_EQ((*merged.nodes)[1].timeElapsed, 1.2f);
    EXPECT_FLOAT_EQ(merged.chargeGoBack.atDuration, 0.5f);
    EXPECT_EQ(second.model.effect.nodes->size(), 1u);
    // Copies of a timeline share one node array, so shifting the times in place would have changed
    // the second skill too.
    EXPECT_FLOAT_EQ((*second.model.effect.nodes)[0].timeElapsed, 0.2f) << "neither skill changes";
}
