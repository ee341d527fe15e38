/*
 * Calls the attack events of a timeline directly on a run built for one caster, and checks whom
 * they hit and what they put into the damage queue or hand to the bullet and area managers. RunOf
 * supplies the caster and the skill that the event reads its numbers and tags from; Hit reads the
 * queue and empties it, so one event's result does not mix with the next. Several events choose
 * targets by position in the enemy list, so the order in which fighters join the board matters.
 */
#include <gtest/gtest.h>
#include <memory>
#include <vector>
#include "Script/Battle/Aoe/AoeLauncher.h"
#include "Script/Battle/Aoe/AoeState.h"
#include "Script/Battle/Bullet/BulletLauncher.h"
#include "Script/Battle/Bullet/BulletState.h"
#include "Script/Battle/Managers/AoeManager.h"
#include "Script/Battle/Managers/BulletManager.h"
#include "Script/Battle/Records/DamageInfo.h"
#include "Script/Battle/Timeline/TimelineObj.h"
#include "Script/DesignerScripts/Timeline/AttackEvents.h"
#include "Script/DesignerScripts/Timeline/CasterEvents.h"
#include "Tests/Script/Battle/BattleFixture.h"

using namespace BattleTest;
using DesignerScripts::AttackEvents;

namespace {
class TimelineAttackEventsTest : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        BuildBoard();
        // The attacks skip a fighter whose body radius is 0, so everyone gets one before a test
        // begins.
        for (ChaState* cs : {player, left, right, boss, claw}) WithRadius(cs, 1.0f);
        config = Manager::ConfigManager::GetSkill("劈砍");
        // Tags set on the skill's config, so a hit can be checked for carrying the skill's tags
        // and not some default.
        config->tags = {DamageInfoTag::directDamage, DamageInfoTag::实招};
    }
    static void Place(ChaState* cs, glm::vec3 at) { cs->GetTransform().SetPosition(at); }
    static void WithRadius(ChaState* cs, float radius) {
        // The base properties are replaced as a whole; AttrRecheck has to follow so that the new
        // radius takes effect.
        ChaProperty prop = cs->baseProp;
        prop.bodyRadius = radius;
        cs->baseProp = prop;
        cs->AttrRecheck();
    }
    // The timeline has no nodes because the tests call the events themselves. The learned skill
    // travels as the run's source, and its level picks the number from the skill text.
    TimelineObjRef RunOf(ChaState* caster, int level = 2) {
        return std::make_shared<TimelineObj>(TimelineModel("劈砍", {}, 1.0f, TimelineGoTo::Null), caster->Self(),
                                             Engine::Any(Learn(caster, "劈砍", level)));
    }
    // Returns the defenders in the order the hits were queued. A second call finds an empty queue,
    // so a test that needs the names twice has to store them.
    std::vector<std::string> Hit() {
        std::vector<std::string> names;
        for (const DamageInfoRef& info : SceneVariants::damageManager->damageInfos) names.push_back(info->defender->Name());
        SceneVariants::damageManager->damageInfos.clear();
        return names;
    }
    static Params Effect() { return MakeParams({DamageEffect("Effect/hit", "physics_hit")}); }
    Config::SkillAsset* config = nullptr;
};
} // namespace

TEST_F(TimelineAttackEventsTest, ASkillHitIsCriticalAndCarriesTheSkillsNumberAndTags) {
    SetEulerZ(left->GetGameObject(), 30.0f);
    // The buff requests name no caster or target, as in a data row; the event has to fill both in
    // for the fighter it hits.
    const AddBuffInfo bleed(PlainBuff("流血", 9), nullptr, nullptr, 1, 1.0f);
    const AddBuffInfo weak(PlainBuff("易伤", 5), nullptr, nullptr, 1, 1.0f);
    const TimelineObjRef run = RunOf(left);
    AttackEvents::AttackOne(run, MakeParams({DamageEffect("Effect/hit", "physics_hit"), std::vector{bleed, weak}}));
    ASSERT_EQ(SceneVariants::damageManager->damageInfos.size(), 1u);
    const DamageInfo& hit = *SceneVariants::damageManager->damageInfos.front();
    EXPECT_EQ(hit.attacker, left->Self());
    EXPECT_EQ(hit.defender, boss->Self());
    EXPECT_EQ(hit.damage, Damage(15, 0, 0)) << "placeholder 0 at level 2";
    EXPECT_FLOAT_EQ(hit.criticalRate, 1.0f);
    EXPECT_FLOAT_EQ(hit.degree, 30.0f);
    EXPECT_EQ(hit.tags, config->tags);
    EXPECT_EQ(hit.damageEffect.hitFx, "Effect/hit");
    ASSERT_EQ(hit.addBuffs.size(), 2u);
    for (const AddBuffInfo& request : hit.addBuffs) {
        EXPECT_EQ(request.caster, left->Self());
        EXPECT_EQ(request.target, boss->Self());
        // The source skill rides along with each buff request, so the buff can later look up that
        // skill.
        EXPECT_EQ(request.param.Get<SkillObjRef>(), run->SourceSkill());
    }
}

TEST_F(TimelineAttackEventsTest, EachAttackEventHitsItsTargetSet) {
    // Joins after boss and claw, which makes it the third enemy in the list.
    ChaState* imp = AddFighter("imp", {"怪物", "肢体", "左手"}, 1, 20, 0);
    WithRadius(imp, 1.0f);
    using Event = void (*)(const TimelineObjRef&, const Params&);
    struct Case {
        const char* label;
        Event event;
        const char* caster;
        std::vector<std::string> expected;
    };
    // AttackSkill chooses by who casts: the left hand strikes the enemy body, the right hand a
    // limb, and a body strikes nobody. AttackAll takes the enemies first and then its own side,
    // the caster included. AttackGroupCount gets no count here and takes two.
    const Case cases[] = {
        {"one", &AttackEvents::AttackOne, "left", {"boss"}},
        {"group", &AttackEvents::AttackGroup, "left", {"boss", "claw", "imp"}},
        {"group of two", &AttackEvents::AttackGroupCount, "left", {"boss", "claw"}},
        {"enemy body", &AttackEvents::AttackEnemyBody, "imp", {"player"}},
        {"all", &AttackEvents::AttackAll, "left", {"boss", "claw", "imp", "player", "left", "right"}},
        {"left hand: the body", &AttackEvents::AttackSkill, "left", {"boss"}},
        {"right hand: a limb", &AttackEvents::AttackSkill, "right", {"claw"}},
        {"body: nobody", &AttackEvents::AttackSkill, "player", {}},
    };
    for (const Case& c : cases) {
        c.event(RunOf(SceneVariants::GetActor(c.caster)), Effect());
        EXPECT_EQ(Hit(), c.expected) << c.label;
    }
    // The two targets are picked first and checked afterwards: boss and claw are chosen, the flat
    // claw drops out, and imp is not moved up to replace it.
    WithRadius(claw, 0.0f);
    AttackEvents::AttackGroupCount(RunOf(left), Effect());
    EXPECT_EQ(Hit(), std::vector<std::string>{"boss"}) << "the third enemy does not stand in";
    // claw is still flat at this point, so with imp dead boss alone remains of the three.
    imp->dead = true;
    AttackEvents::AttackGroup(RunOf(left), Effect());
    EXPECT_EQ(Hit(), std::vector<std::string>{"boss"}) << "no hit on a flat or dead enemy";
}

TEST_F(TimelineAttackEventsTest, RandomAttacksHitTheStoredPicks) {
    const TimelineObjRef run = RunOf(left);
    // The pick is stored on the run, so the attack has to be given the same run to find it.
    DesignerScripts::CasterEvents::RandomEnemy(run, EmptyParams());
    // Stored by hand instead of drawn, to make sure the caster itself is the ally picked.
    run->values["RandomAlly"] = Engine::Ref<ChaState>(left);
    AttackEvents::AttackRandomAll(run, Effect());
    const std::vector<std::string> hit = Hit();
    ASSERT_EQ(hit.size(), 2u);
    // The enemy was drawn at random, so the expected name is read back from the run.
    EXPECT_EQ(hit[0], DesignerScripts::CasterEvents::StoredPick(run, "RandomEnemy")->GetGameObject().Name());
    EXPECT_EQ(hit[1], "left") << "a pick of the caster itself is hit too";
    AttackEvents::AttackRandomOne(RunOf(left), Effect());
    EXPECT_TRUE(Hit().empty()) << "nothing picked, nothing hit";
}

TEST_F(TimelineAttackEventsTest, FireBulletsAimsOneBulletAtEachOfTheFirstEnemies) {
    Place(left, glm::vec3(0.0f));
    Place(boss, glm::vec3(0.0f, 5.0f, 0.0f));
    Place(claw, glm::vec3(5.0f, 0.0f, 0.0f));
    // The row's own position and its 45 degrees are chosen to differ from every expected result,
    // so a value left over from the row would show.
    const BulletLauncher launcher(BulletModel("刃", ""), nullptr, glm::vec3(9.0f), 45.0f, 20.0f, 3.0f);
    struct Case {
        int count;
        std::vector<float> degrees;
    };
    // Degrees run clockwise from +y: boss straight above gives 0, claw to the right gives 90.
    // Asking for 3 yields two bullets because there are two enemies; asking for 0 fires none.
    for (const Case& c : {Case{3, {0.0f, 90.0f}}, Case{1, {0.0f}}, Case{0, {}}}) {
        // Bullets of the previous case are still in flight and would be counted again.
        for (BulletState* bullet : SceneVariants::bulletManager->GetBullets()) SceneVariants::bulletManager->RemoveBullet(bullet, true);
        AttackEvents::FireBullets(RunOf(left), MakeParams({launcher, c.count}));
        std::vector<float> degrees;
        for (BulletState* bullet : SceneVariants::bulletManager->GetBullets()) {
            degrees.push_back(bullet->fireDegree);
            EXPECT_EQ(bullet->caster, left->Self());
            EXPECT_EQ(bullet->GetTransform().Position(), glm::vec3(0.0f)) << "fired from the Bullet point, not the row's position";
        }
        EXPECT_EQ(degrees, c.degrees) << c.count << " asked";
    }
}

TEST_F(TimelineAttackEventsTest, CreateAoEPlacesTheAreaBeyondBothRadii) {
    Place(left, glm::vec3(2.0f, 3.0f, 0.0f));
    const auto launcher = std::make_shared<AoeLauncher>(AoeModel(), nullptr, glm::vec3(0.0f, 0.88f, 0.0f), 6.5f, 0.5f, 0.0f);
    for (const bool addRadii : {true, false}) {
        AttackEvents::CreateAoE(RunOf(left), MakeParams({AoeLauncherRef(launcher), addRadii}));
        const auto areas = SceneVariants::aoeManager->GetAoes();
        ASSERT_FALSE(areas.empty());
        // The area of the first pass is not removed, so the newest one is at the back.
        const AoeState& area = *areas.back();
        EXPECT_EQ(area.caster, left->Self());
        EXPECT_FLOAT_EQ(area.GetTransform().Position().x, 2.0f);
        // x follows the caster at 2, while y stays at the launcher's 0.88 and ignores the caster's
        // 3.
        EXPECT_FLOAT_EQ(area.GetTransform().Position().y, 0.88f);
        ASSERT_EQ(ParamCount(area.tweenParam), 1u);
        const glm::vec3 offset = ParamAt<glm::vec3>(area.tweenParam, 0);
        // With the radii added, the distance is the caster's body radius 1 plus the area's 6.5, so
        // 7.5; without them the area stays on the caster.
        EXPECT_FLOAT_EQ(offset.z, addRadii ? 7.5f : 0.0f);
        EXPECT_FLOAT_EQ(offset.x, 0.0f);
    }
    // The launcher is shared through a pointer with the row's parameters, so values written into
    // it would carry over to the next cast.
    EXPECT_FALSE(launcher->caster) << "the row's launcher is not changed";
    EXPECT_EQ(launcher->position, glm::vec3(0.0f, 0.88f, 0.0f));
}
