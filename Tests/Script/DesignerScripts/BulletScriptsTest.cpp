/*
 * Fires bullets from designed rows and calls their hooks directly instead of waiting for a
 * collision, then checks the queued damage, the bullet's own state or the area that was created. A
 * hit draws on three sources: the row, the fighter that fired, and the skill text learned by the
 * body that the hand belongs to. That is why BodyLearns, where a test uses it, comes before Fire.
 * The steering and targeting functions are called as plain functions with a bullet as their frame
 * of reference.
 */
#include "Tests/Script/Battle/BattleFixture.h"
#include "Script/Battle/Aoe/AoeLauncher.h"
#include "Script/Battle/Aoe/AoeState.h"
#include "Script/Battle/Bullet/BulletLauncher.h"
#include "Script/Battle/Bullet/BulletState.h"
#include "Script/Battle/Records/DamageInfo.h"
#include "Script/DesignerScripts/Bullet.h"
#include "Script/DesingerTables/AoE.h"
#include "Script/DesingerTables/Bullet.h"

using namespace BattleTest;
using DesignerScripts::Bullet;

class BulletScriptsTest : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        BuildBoard();
    }
    BulletState* Fire(const BulletModel& model, ChaState* caster, glm::vec3 at = glm::vec3(0.0f), float degree = 0.0f) {
        return SceneVariants::bulletManager->CreateBullet(BulletLauncher(model, Obj(caster), at, degree, 0.0f, 5.0f));
    }
    static const BulletModel& Row(const std::string& id) { return DesingerTables::Bullet::data[id]; }
    // ASSERT macros cannot be used in a function that returns a value, so a wrong count is
    // recorded and the helper goes on. It returns null for an empty queue, and callers assert on
    // that before they read the hit.
    DamageInfoRef OnlyQueued() {
        const auto& queue = SceneVariants::damageManager->damageInfos;
        EXPECT_EQ(queue.size(), 1u);
        return queue.empty() ? nullptr : queue.back();
    }
    // The body learns the bullet's skill: the hands fire it.
    void BodyLearns(const std::string& id, const std::string& desc, std::vector<DamageInfoTag> tags) {
        Config::SkillAsset& asset = AddSkillConfig(id, {1}, {0.1f}, {0, 0}, {0, 0});
        asset.SetDesc(desc);
        asset.tags = std::move(tags);
        skillRows[id] = SkillModel(id, timelineRows.at("追击"));
        // The body learns at level 2 while the firing hand stays at its own level, so a test can
        // tell which of the two levels a number was taken from.
        Learn(player, id, 2);
    }
};

TEST_F(BulletScriptsTest, AHandsBulletUsesTheBodysSkillAndAttachesTheRowsBuffs) {
    BodyLearns("苦无", "造成{3/5/7/9}点伤害", {DamageInfoTag::directDamage, DamageInfoTag::实招});
    BulletState* kunai = Fire(Row("苦无"), left);
    kunai->model.onHit(kunai, boss);
    const DamageInfoRef hit = OnlyQueued();
    ASSERT_TRUE(hit);
    // Of 3/5/7/9 the first number is taken, for a hand at level 1; the body's level 2 would have
    // given 5.
    EXPECT_EQ(hit->damage, Damage(0, 0, 3)) << "the number at the firing hand's level";
    EXPECT_EQ(hit->tags, (std::vector<DamageInfoTag>{DamageInfoTag::directDamage, DamageInfoTag::实招}));
    EXPECT_FLOAT_EQ(hit->criticalRate, 1.0f);
    ASSERT_EQ(hit->addBuffs.size(), 2u);
    EXPECT_EQ(hit->addBuffs[0].buffModel.id, "流血");
    // The hit fills in the caster and target of the attached buffs: the hand that fired and the
    // fighter that was struck.
    EXPECT_EQ(hit->addBuffs[1].caster, Obj(left));
    EXPECT_EQ(hit->addBuffs[1].target, Obj(boss));
}

TEST_F(BulletScriptsTest, OnThePlayersSideTheDirectionTurnsAroundAndAGoneCasterStillHits) {
    BulletState* blade = Fire(Row("苦无"), claw, glm::vec3(0.0f), 30.0f);
    blade->model.onHit(blade, player);
    DamageInfoRef hit = OnlyQueued();
    ASSERT_TRUE(hit);
    // 30 degrees turned by half a circle is -150.
    EXPECT_FLOAT_EQ(hit->degree, -150.0f);
    // No skill was taught in this test, so these are the tags of a hit without skill text, unlike
    // the two tags in the test above.
    EXPECT_EQ(hit->tags, (std::vector<DamageInfoTag>{DamageInfoTag::directDamage, DamageInfoTag::虚招,
                                                     DamageInfoTag::无视架势, DamageInfoTag::无视格挡}));

    // The first hit is still queued, and OnlyQueued accepts exactly one.
    SceneVariants::damageManager->damageInfos.clear();
    BulletState* orphan = Fire(Row("手里剑"), left);
    // A bare object without a fighter takes the caster's place. The hit is still queued, but there
    // is nobody to attach buffs for.
    orphan->caster = Engine::GameObject::Create("ghost");
    orphan->model.onHit(orphan, boss);
    hit = OnlyQueued();
    ASSERT_TRUE(hit);
    EXPECT_TRUE(hit->addBuffs.empty()) << "no caster, nothing attached";
}

TEST_F(BulletScriptsTest, SkillNumbersSetTheStacksOfTheAttachedBuffs) {
    // The braces are read in order: damage, then the stacks of each attached buff. At level 2 they
    // give 4, 2 and 0.
    BodyLearns("手里剑", "造成{4/4/4/4}点伤害，流血{1/2/2/2}层，易伤{0/0/0/0}层", {});
    BulletState* star = Fire(Row("手里剑"), right);
    star->model.onHit(star, claw);
    const DamageInfoRef hit = OnlyQueued();
    ASSERT_TRUE(hit);
    ASSERT_EQ(hit->addBuffs.size(), 1u) << "a number of 0 leaves that buff out";
    EXPECT_EQ(hit->addBuffs[0].buffModel.id, "流血");
    EXPECT_EQ(hit->addBuffs[0].addStack, 2) << "the body's level 2";
}

TEST_F(BulletScriptsTest, AGrabbingBulletCarriesItsCaptiveBackAndLetsGoLater) {
    BulletState* chain = Fire(Row("拔刀"), left, {50, 50, 0});
    // The bullet starts out near its caster, so a touch without a captive must not count as the
    // return.
    chain->model.onHit(chain, left);
    EXPECT_FALSE(chain->param.count("_target")) << "touching the caster first changes nothing";
    EXPECT_FLOAT_EQ(chain->duration, 5.0f);

    // Read before the grab, because the grab hangs the captive under the bullet and the release
    // has to put it back here.
    Engine::Transform* home = claw->GetTransform().Parent();
    chain->model.onHit(chain, claw);
    EXPECT_TRUE(claw->isIn硬直);
    // Fired at 0 degrees, the bullet turns by 180 and heads back.
    EXPECT_FLOAT_EQ(chain->fireDegree, 180.0f);
    EXPECT_FLOAT_EQ(chain->model.radius, 2.11f);
    EXPECT_EQ(claw->GetTransform().Parent(), &chain->GetTransform());
    chain->model.onHit(chain, right);
    EXPECT_FALSE(right->isIn硬直) << "the caster's side is left alone";

    // With a captive aboard, the same touch now means arrival: the captive gets its old parent
    // back and a duration of 0 ends the bullet.
    chain->model.onHit(chain, left);
    EXPECT_EQ(claw->GetTransform().Parent(), home);
    EXPECT_FLOAT_EQ(chain->duration, 0.0f);
    // The two frame counts bracket the delayed release: after 15 frames the captive is still held,
    // after 20 it is free.
    RunFrames(15);
    EXPECT_TRUE(claw->isIn硬直) << "held for 300 ms of real time";
    RunFrames(5);
    EXPECT_FALSE(claw->isIn硬直);
}

TEST_F(BulletScriptsTest, SteeringFollowsTheTargetInTheBulletsOwnFrame) {
    BulletState* dart = Fire(Row("苦无"), left, glm::vec3(0.0f), 90.0f);
    Engine::GameObject::Create("target")->GetTransform().SetPosition({1, 0, 0});
    const ObjectRef target = Engine::GameObject::Find("target");
    // At 90 degrees the bullet faces world +x, so a target at (1, 0, 0) lies straight ahead and
    // comes out as (0, 1), not (1, 0). Without a target the answer is also straight ahead.
    const glm::vec3 ahead = Bullet::FollowingTarget(0.0f, dart, target);
    EXPECT_NEAR(ahead.x, 0.0f, 1e-5f);
    EXPECT_NEAR(ahead.y, 1.0f, 1e-5f);
    EXPECT_EQ(Bullet::FollowingTarget(0.0f, dart, ObjectRef()), glm::vec3(0, 1, 0));

    struct Case {
        float t;
        float turningPoint;
        bool setPoint;
        glm::vec3 push;
    };
    // In the cases with setPoint false, the turningPoint value is just a label and the function
    // uses its own default. In the last two, time and point add up to 0 and to -0.4, and both must
    // give no push.
    for (const Case& c : {Case{0.0f, 0.2f, false, {0, 0, 0}}, Case{0.2f, 0.2f, false, {0, 1, 0}},
                          Case{0.2f, -0.2f, true, {0, 0, 0}}, Case{0.1f, -0.5f, true, {0, 0, 0}}}) {
        // The same bullet serves every case, so a point left from an earlier one would leak into
        // the next.
        dart->param.erase("turningPoint");
        if (c.setPoint) dart->param["turningPoint"] = c.turningPoint;
        EXPECT_EQ(Bullet::SlowlyFaster(c.t, dart, ObjectRef()), c.push) << c.t << " " << c.turningPoint;
    }
}

TEST_F(BulletScriptsTest, TheNearestEnemyKeepsTheFirstOfEqualDistances) {
    BulletState* dart = Fire(Row("苦无"), left);
    boss->GetTransform().SetPosition({0, 2, 0});
    claw->GetTransform().SetPosition({2, 0, 0});
    right->GetTransform().SetPosition({0.5f, 0, 0});
    // right is closest at 0.5 but is on the caster's side. claw and boss are both 2 away, and claw
    // comes first in the list.
    EXPECT_EQ(Bullet::GetNearestEnemy(dart, {Obj(right), Obj(claw), Obj(boss)}), Obj(claw));
    claw->dead = true;
    EXPECT_EQ(Bullet::GetNearestEnemy(dart, {Obj(claw), Obj(boss)}), Obj(boss));
}

TEST_F(BulletScriptsTest, AreasSpawnedByBulletsLeaveTheRowsLauncherAsDesigned) {
    const auto row = std::make_shared<AoeLauncher>(DesingerTables::AoE::data["陷阱"], ObjectRef(), glm::vec3(0.0f), 1.0f,
                                                   2.0f, 0.0f);
    // A copy of the row, so replacing its hit hook here does not touch the table.
    BulletModel model = Row("苦无");
    model.onHit = Bullet::CreateAoEOnHit;
    model.onHitParams = MakeParams({row});
    BulletState* bomb = Fire(model, left, {3, 4, 0});
    bomb->model.onHit(bomb, boss);
    ASSERT_EQ(SceneVariants::aoeManager->aoeDict.size(), 1u);
    const AoeState& made = *SceneVariants::aoeManager->aoeDict.begin()->second;
    EXPECT_EQ(made.caster, Obj(left));
    EXPECT_EQ(made.GetTransform().Position(), glm::vec3(3, 4, 0));
    // The launcher in the parameters is shared by every bullet of the row, so caster and position
    // must go into the new area and not back into it.
    EXPECT_FALSE(row->caster) << "the row's launcher is not written";
    EXPECT_EQ(row->position, glm::vec3(0.0f));
}
