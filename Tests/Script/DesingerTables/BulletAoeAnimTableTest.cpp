/*
 * Pins down the contents of three design tables: bullets, areas of effect and unit animations.
 * Each test first fixes the keys, then checks chosen rows for exact values; the bullet and area
 * tests also sweep all rows for rules they share. Parameters are read by position and exact kind,
 * so reordering an array or changing a number from float to int fails even if the value looks the
 * same.
 */
#include <gtest/gtest.h>
#include <cstdint>
#include <string>
#include <vector>
#include "Script/Battle/Buff/AddBuffInfo.h"
#include "Script/Battle/Records/Damage.h"
#include "Script/Battle/Records/DamageEffect.h"
#include "Script/DesingerTables/AoE.h"
#include "Script/DesingerTables/Bullet.h"
#include "Script/DesingerTables/UnitAnimInfo.h"

using Battle::ParamAt;
using DesingerTables::AoE;
using DesingerTables::Bullet;

TEST(BulletTable, RowsInOrderWithTheirHitRules) {
    // The order of the rows counts as well as their names, so a new bullet must be added here at
    // its place.
    EXPECT_EQ(Bullet::data.Keys(), (std::vector<std::string>{"normal0", "苦无", "手里剑", "飞针", "吹矢", "半月斩", "拔刀"}));
    struct Case {
        const char* id;
        const char* look;
        float radius;
        std::int32_t hitTimes;
        float sameTargetDelay;
        bool removeOnObstacle, hitAlly;
    };
    // Four of the seven bullets are listed. 拔刀 differs from the other three in each rule: it
    // survives obstacles, can hit allies, and allows 99999 hits with 0.5 between hits on the same
    // target.
    const Case cases[] = {{"normal0", "l_击中1", 0.45f, 1, 0.1f, true, false},
                          {"吹矢", "s_飞针", 0.45f, 1, 0.1f, true, false},
                          {"半月斩", "s_半月斩_飞行", 0.15f, 1, 0.1f, true, false},
                          {"拔刀", "", 0.5f, 99999, 0.5f, false, true}};
    for (const Case& c : cases) {
        const auto& bullet = Bullet::data[c.id];
        EXPECT_EQ(bullet.id, c.id);
        EXPECT_EQ(bullet.viewTemplate, c.look) << c.id;
        EXPECT_EQ(bullet.radius, c.radius) << c.id;
        EXPECT_EQ(bullet.hitTimes, c.hitTimes) << c.id;
        EXPECT_EQ(bullet.sameTargetDelay, c.sameTargetDelay) << c.id;
        EXPECT_EQ(bullet.removeOnObstacle, c.removeOnObstacle) << c.id;
        EXPECT_EQ(bullet.hitAlly, c.hitAlly) << c.id;
    }
    for (const auto& [id, bullet] : Bullet::data) {
        EXPECT_EQ(bullet.moveType, Battle::MoveType::fly) << id;
        EXPECT_TRUE(bullet.hitFoe) << id;
        EXPECT_TRUE(bullet.onHit) << id;
        // The arrays must exist even where the hook is unbound; normal0 has no create script but
        // still has its array.
        ASSERT_TRUE(bullet.onCreateParam && bullet.onHitParams && bullet.onRemovedParams) << id;
    }
    EXPECT_FALSE(Bullet::data["normal0"].onCreate);
    EXPECT_TRUE(Bullet::data["拔刀"].onRemoved);
    // A bound script with no parameters has an empty array, not a null one.
    EXPECT_EQ(Battle::ParamCount(Bullet::data["拔刀"].onRemovedParams), 0u);
}

TEST(BulletTable, HitParametersKeepTheirKinds) {
    const auto& normal = Bullet::data["normal0"];
    EXPECT_EQ(ParamAt<std::int32_t>(normal.onHitParams, 0), 0);
    EXPECT_EQ(ParamAt<float>(normal.onHitParams, 1), 0.05f);
    EXPECT_EQ(ParamAt<std::string>(normal.onHitParams, 3), "Hurt");

    // The first hit parameter depends on the bullet: a whole DamageEffect record here, but an int
    // for normal0. A script for one form cannot read the other.
    const auto& chuiShi = ParamAt<Battle::DamageEffect>(Bullet::data["吹矢"].onHitParams, 0);
    EXPECT_EQ(chuiShi.hitFx, "Effect/击中/l_击中3");
    EXPECT_EQ(chuiShi.hitAudio, "技能配音/苦无-hit");
    EXPECT_EQ(ParamAt<Battle::DamageEffect>(Bullet::data["半月斩"].onHitParams, 0).hitAudio, "");
    EXPECT_EQ(ParamAt<std::string>(Bullet::data["手里剑"].onCreateParam, 0), "技能配音/手里剑");

    // Blade bullets leave one stack of bleeding and of vulnerability, with no caster or target yet.
    for (const char* id : {"苦无", "手里剑", "飞针"}) {
        // The list of buffs is one parameter, so both requests sit at index 1 and are read as a
        // vector.
        const auto& buffs = ParamAt<std::vector<Battle::AddBuffInfo>>(Bullet::data[id].onHitParams, 1);
        // Stops before the two indexed reads below, which would run past a shorter list.
        ASSERT_EQ(buffs.size(), 2u) << id;
        EXPECT_EQ(buffs[0].buffModel.id, "流血");
        EXPECT_EQ(buffs[1].buffModel.id, "易伤");
        for (const auto& info : buffs) {
            EXPECT_EQ(info.addStack, 1);
            EXPECT_EQ(info.duration, 1.0f);
            EXPECT_TRUE(info.durationSetTo);
            EXPECT_TRUE(info.permanent);
            EXPECT_FALSE(info.caster);
            EXPECT_FALSE(info.target);
            EXPECT_FALSE(info.buffParam);
        }
    }
}

TEST(AoETable, RowsAndTheirParameters) {
    EXPECT_EQ(AoE::data.Keys(), (std::vector<std::string>{"陷阱", "血雾", "吞噬子弹"}));
    const auto& trap = AoE::data["陷阱"];
    EXPECT_EQ(trap.viewTemplate, "Effect/s_陷阱_出现");
    EXPECT_TRUE(trap.onChaEnter);
    EXPECT_FALSE(trap.onCreate);
    // Asserted because the checks below read up to index 10, the last of the eleven.
    ASSERT_EQ(Battle::ParamCount(trap.onChaEnterParams), 11u);
    EXPECT_EQ(ParamAt<Battle::Damage>(trap.onChaEnterParams, 0), Battle::Damage(1, 0, 0));
    EXPECT_EQ(ParamAt<float>(trap.onChaEnterParams, 1), 0.8f);
    EXPECT_EQ(ParamAt<bool>(trap.onChaEnterParams, 7), true);
    EXPECT_EQ(ParamAt<std::string>(trap.onChaEnterParams, 10), "技能/陷阱-触发");

    const auto& mist = AoE::data["血雾"];
    EXPECT_EQ(mist.tickTime, 1.0f);
    // One row can bind several hooks, and each keeps its own array; the five parameters below
    // belong to entering only.
    EXPECT_TRUE(mist.onCreate && mist.onTick && mist.onChaEnter);
    EXPECT_EQ(Battle::ParamCount(mist.onChaEnterParams), 5u);
    EXPECT_EQ(ParamAt<float>(mist.onChaEnterParams, 1), 0.5f);

    const auto& eater = AoE::data["吞噬子弹"];
    EXPECT_EQ(eater.viewTemplate, "");
    EXPECT_TRUE(eater.onBulletEnter);
    EXPECT_FALSE(eater.onChaEnter);
    for (const auto& [id, aoe] : AoE::data) {
        // Must hold before the next line looks inside the list. Tags are present but empty in all
        // rows.
        ASSERT_TRUE(aoe.tags) << id;
        EXPECT_TRUE(aoe.tags->empty()) << id;
        EXPECT_FALSE(aoe.removeOnObstacle) << id;
        // Pointers let one loop visit all seven arrays without copying them, so the check
        // dereferences each. An array is required whether or not its hook is bound.
        for (const auto* params : {&aoe.onCreateParams, &aoe.onRemovedParams, &aoe.onTickParams, &aoe.onChaEnterParams,
                                   &aoe.onChaLeaveParams, &aoe.onBulletEnterParams, &aoe.onBulletLeaveParams})
            EXPECT_TRUE(*params) << id;
    }
}

TEST(UnitAnimInfoTable, ActorSetHoldsElevenSingleVariantEntries) {
    ASSERT_EQ(DesingerTables::UnitAnimInfo::data.Keys(), std::vector<std::string>{"Actor"});
    // The table holds a pointer to the animation set, so the lookup is dereferenced once and the
    // set is then used by reference.
    const auto& actor = *DesingerTables::UnitAnimInfo::data["Actor"];
    // Eight entries are checked in detail below; this count covers the remaining three only by
    // number.
    EXPECT_EQ(actor.size(), 11u);
    struct Case {
        const char* key;
        const char* clip;
        float duration;
        int priority;
    };
    // Key and clip can differ: the entry Power plays the clip PowerUp. Dead has the highest
    // priority in this list, 10.
    const Case cases[] = {{"Idle", "Idle", 0.0f, 0},   {"Hurt", "Hurt", 0.3f, 0},     {"Dodge", "Dodge", 0.3f, 0},
                          {"Power", "PowerUp", 1.33f, 2}, {"Fire", "Fire", 0.5f, 3},   {"Dead", "Dead", 0.0f, 10},
                          {"药剂", "药剂", 0.0f, 1},      {"Attack2", "Attack2", 0.0f, 0}};
    for (const Case& c : cases) {
        // at() fails on a missing key instead of adding an empty entry.
        const auto& info = actor.at(c.key);
        EXPECT_EQ(info.key, c.key);
        EXPECT_EQ(info.priority, c.priority) << c.key;
        // Guards the reads of element 0 that follow.
        ASSERT_EQ(info.animations.size(), 1u) << c.key;
        EXPECT_EQ(info.animations[0].first.animName, c.clip);
        EXPECT_EQ(info.animations[0].first.duration, c.duration) << c.key;
        EXPECT_EQ(info.animations[0].second, 1);
    }
}
