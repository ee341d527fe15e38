/*
 * Queues damage records and checks what becomes of them when the queue is drained. CreateDamage
 * puts a record into the shared damage manager, and the next Step works through the queue, running
 * the attacker's hit hook, the target's hurt hook and, for a lethal hit, the kill hooks. Health,
 * number labels, camera shake, sounds and carried buffs are then read back from the fighters and
 * managers. Hooks may change the outcome on the way by granting immunity, queueing more records or
 * swapping the record in hand.
 */
#include "Tests/Script/Battle/BattleFixture.h"
#include <glm/geometric.hpp>
#include "Script/Battle/Managers/GameManager.h"

using namespace BattleTest;

class DamagePipelineTest : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        BuildBoard();
    }
    // Only queues the record; the target is untouched until Step, so several calls in a row share
    // one drain. A null from makes a record without an attacker, and a negative amount with
    // directHeal restores health.
    void Hit(ChaState* from, ChaState* to, int amount, float crit = 0.0f,
             std::vector<DamageInfoTag> tags = {DamageInfoTag::directDamage}) {
        SceneVariants::CreateDamage(from ? Obj(from) : nullptr, Obj(to), Damage(amount), DamageEffect(), 0.0f,
                                    crit, std::move(tags));
    }
    // A buff whose four damage hooks write their names into the log.
    void Watch(ChaState* cs, const std::string& who) {
        BuffModel model = PlainBuff("观察" + who, 1);
        // The hooks outlive this call, so each captures its own copy of who.
        model.onHit = [who](const BuffObjRef&, DamageInfoRef&, ChaState*) { EventLog().push_back(who + ".hit"); };
        model.onBeHurt = [who](const BuffObjRef&, DamageInfoRef&, ChaState* attacker) {
            EventLog().push_back(who + ".hurt" + (attacker ? "" : "(none)"));
        };
        model.onKill = [who](const BuffObjRef&, DamageInfoRef&, ChaState*) { EventLog().push_back(who + ".kill"); };
        model.onBeKilled = [who](const BuffObjRef&, DamageInfoRef&, ChaState*) { EventLog().push_back(who + ".killed"); };
        cs->AddBuff(AddBuffInfo(model, Obj(cs), Obj(cs), 1, 1.0f, true, true));
    }
};

TEST_F(DamagePipelineTest, HooksRunAttackerFirstThenTargetThenKillHooks) {
    Watch(left, "L");
    Watch(claw, "C");
    Hit(left, claw, 5);
    // Claw starts with 40 health: the first hit leaves 35 and runs no kill hooks, the second is
    // lethal, and health stops at 0 instead of -65.
    Hit(left, claw, 100);
    Step();
    EXPECT_EQ(EventLog(), (std::vector<std::string>{"L.hit", "C.hurt", "L.hit", "C.hurt", "L.kill", "C.killed"}));
    EXPECT_TRUE(claw->dead);
    EXPECT_EQ(claw->resource->hp, 0);

    EventLog().clear();
    // Brought back by hand so that the record without an attacker meets a living target; 1 out of
    // 10 is not lethal, so a single hook is logged.
    claw->dead = false;
    claw->resource->hp = 10;
    Hit(nullptr, claw, 1);
    Step();
    EXPECT_EQ(EventLog(), (std::vector<std::string>{"C.hurt(none)"}));
}

TEST_F(DamagePipelineTest, CriticalHitsCountDoubleAndShakeWithinClamps) {
    struct Case {
        int amount;
        float duration;
        float strength;
    };
    // The smallest and largest hits sit at the lower and upper limits of the shake, the middle one
    // between them.
    for (const Case& c : {Case{3, 0.15f, 0.05f}, Case{10, 0.2f, 0.06f}, Case{50, 0.3f, 0.1f}}) {
        // Cleared so that a shake left from the round before cannot pass for a new one. The 200
        // health outlasts the biggest hit, 2 * 50 = 100.
        game().isShake = false;
        boss->resource->hp = 200;
        Hit(left, boss, c.amount, 1.0f);
        Step();
        EXPECT_EQ(boss->resource->hp, 200 - 2 * c.amount);
        EXPECT_TRUE(game().isShake);
        const auto& label = pops().labels.back();
        EXPECT_EQ(label.kind, PopTextManager::Kind::Crit);
        EXPECT_EQ(label.text, std::to_string(2 * c.amount));
        // The shake ends after its clamped duration of frames.
        int frames = 0;
        // The cap of 100 steps, 2 s, ends the loop even if the shake does not stop.
        while (game().isShake && frames < 100) {
            EXPECT_LE(glm::length(game().camera->GetTransform().LocalPosition()), c.strength + 1e-5f);
            Step();
            ++frames;
        }
        EXPECT_EQ(game().camera->GetTransform().LocalPosition(), glm::vec3(0.0f)) << "the camera returns to its start";
        // 0.15 s is 7.5 steps of 0.02 s, so the measured time can be off by up to one step; 0.021
        // allows for that step plus rounding.
        EXPECT_NEAR(frames * 0.02f, c.duration, 0.021f) << c.amount;
    }
}

TEST_F(DamagePipelineTest, ImmuneTargetsTakeNothingButStillGetCarriedBuffs) {
    claw->SetImmuneTime(1.0f);
    DamageInfoRef record;
    SceneVariants::CreateDamage(Obj(left), Obj(claw), Damage(10), DamageEffect("Effect/hit", "slash"), 0.0f, 1.0f,
                                {DamageInfoTag::directDamage}, record);
    // CreateDamage has filled record, and the queue still holds it, so buffs attached before the
    // step are handled together with the hit.
    record->AddBuffToCha(AddBuffInfo(PlainBuff("印记", 1), Obj(left), Obj(claw), 1, 5.0f));
    record->AddBuffToCha(AddBuffInfo(PlainBuff("回报", 1), Obj(left), Obj(left), 1, 5.0f));
    const std::size_t labels = pops().labels.size();
    Step();
    EXPECT_EQ(claw->resource->hp, 40);
    EXPECT_EQ(pops().labels.size(), labels);
    EXPECT_FALSE(game().isShake);
    EXPECT_TRUE(BattleAudio::Played().empty()) << "no hurt reaction on an immune target";
    EXPECT_TRUE(claw->HasBuff("印记"));
    EXPECT_TRUE(left->HasBuff("回报")) << "a request aimed at the attacker goes to the attacker";
}

TEST_F(DamagePipelineTest, HealsApplyThroughImmunityWithoutNumbers) {
    claw->resource->hp = 10;
    claw->SetImmuneTime(1.0f);
    const std::size_t labels = pops().labels.size();
    // Taking away -7 lifts 10 to 17, so immunity has to block damage without blocking this record.
    Hit(left, claw, -7, 0.0f, {DamageInfoTag::directHeal});
    Step();
    EXPECT_EQ(claw->resource->hp, 17);
    EXPECT_EQ(pops().labels.size(), labels);
}

TEST_F(DamagePipelineTest, LethalHitsSkipTheHurtReactionAndDropBuffsForTheDead) {
    DamageInfoRef record;
    // The 40 equals claw's full health, the smallest amount that kills it.
    SceneVariants::CreateDamage(Obj(left), Obj(claw), Damage(40), DamageEffect("Effect/hit", "slash"), 0.0f, 0.0f,
                                {DamageInfoTag::directDamage}, record);
    record->AddBuffToCha(AddBuffInfo(PlainBuff("印记", 1), Obj(left), Obj(claw), 1, 5.0f));
    record->AddBuffToCha(AddBuffInfo(PlainBuff("回报", 1), Obj(left), Obj(left), 1, 5.0f));
    Step();
    EXPECT_TRUE(claw->dead);
    EXPECT_TRUE(BattleAudio::Played().empty());
    EXPECT_FALSE(claw->HasBuff("印记"));
    EXPECT_TRUE(left->HasBuff("回报"));

    Hit(left, right, 0);
    Step();
    EXPECT_EQ(pops().labels.back().text, "0") << "a zero hit still shows its number";
}

TEST_F(DamagePipelineTest, AHurtHookGivingImmunityCancelsTheValueButNotTheKillTestRepeat) {
    BuffModel dodge = PlainBuff("闪避", 1);
    dodge.onBeHurt = [](const BuffObjRef& buff, DamageInfoRef&, ChaState*) {
        // The carrier is a scene object, so the fighter behind it is looked up by name.
        SceneVariants::GetActor(buff->carrier->Name())->SetImmuneTime(0.5f);
    };
    claw->AddBuff(AddBuffInfo(dodge, Obj(claw), Obj(claw), 1, 1.0f, true, true));
    Watch(left, "L");
    // 100 against 40 would kill, but the hurt hook grants immunity first. Lethality is judged
    // after that hook, so neither the value nor L.kill comes through.
    Hit(left, claw, 100);
    Step();
    EXPECT_FALSE(claw->dead);
    EXPECT_EQ(claw->resource->hp, 40);
    EXPECT_EQ(EventLog(), (std::vector<std::string>{"L.hit"})) << "immune now, so no kill hooks";
}

TEST_F(DamagePipelineTest, RecordsQueuedByHooksAreHandledInTheSameDrain) {
    BuffModel thorns = PlainBuff("反伤", 1);
    thorns.onBeHurt = [](const BuffObjRef& buff, DamageInfoRef& damage, ChaState* attacker) {
        // The tag check keeps a reflected hit from being reflected again, which could go on
        // without end between two carriers. A record without an attacker has nobody to answer.
        if (!attacker || damage->HasTag(DamageInfoTag::reflectDamage)) return;
        SceneVariants::CreateDamage(buff->carrier, Obj(attacker), Damage(2), DamageEffect(), 0.0f, 0.0f,
                                    {DamageInfoTag::reflectDamage});
    };
    claw->AddBuff(AddBuffInfo(thorns, Obj(claw), Obj(claw), 1, 1.0f, true, true));
    Hit(left, claw, 5);
    Hit(right, claw, 5);
    // The two queued hits become four records while the queue is being worked through, and both
    // reflections land in this one step: 30 - 2 = 28 on each side.
    Step();
    EXPECT_EQ(left->resource->hp, 28);
    EXPECT_EQ(right->resource->hp, 28);
    EXPECT_TRUE(SceneVariants::damageManager->damageInfos.empty());
}

TEST_F(DamagePipelineTest, AHookMayReplaceTheRecordInHand) {
    BuffModel swap = PlainBuff("替身", 1);
    swap.onHit = [](const BuffObjRef&, DamageInfoRef& damage, ChaState*) {
        auto replaced = std::make_shared<DamageInfo>(*damage);
        replaced->damage = Damage(1);
        // The parameter refers to the pipeline's own handle, so this assignment decides which
        // record the later stages use. With the replacement claw loses 1 and keeps 39; with the
        // original it would keep 10.
        damage = replaced;
    };
    left->AddBuff(AddBuffInfo(swap, Obj(left), Obj(left), 1, 1.0f, true, true));
    Hit(left, claw, 30);
    Step();
    EXPECT_EQ(claw->resource->hp, 39);
}

TEST_F(DamagePipelineTest, TwoMainBodiesDyingInOneDrainShowOneResult) {
    AddTipLayer();
    // Queued first, so the boss falls first and its result, true, is the one shown; the player's
    // death adds no second entry.
    Hit(left, boss, 500);
    Hit(claw, player, 500);
    Step();
    EXPECT_TRUE(boss->dead);
    EXPECT_TRUE(player->dead);
    EXPECT_EQ(EndPanel::Shown(), std::vector<bool>{true}) << "the first result stands";
}

TEST_F(DamagePipelineTest, HurtReactionShowsTheEffectAndPlaysBothSounds) {
    claw->cfg()->hurtAudio = "呻吟";
    SceneVariants::CreateDamage(Obj(left), Obj(claw), Damage(6), DamageEffect("Effect/hit", "slash"), 0.0f, 0.0f,
                                {DamageInfoTag::directDamage});
    Step();
    // The order matters: the sound of the hit comes before the target's own.
    EXPECT_EQ(BattleAudio::Played(), (std::vector<std::string>{"slash", "呻吟"}));
    EXPECT_EQ(claw->bindPoints->GetBindPointByKey("Hurt")->bindObjects.size(), 1u);
}
