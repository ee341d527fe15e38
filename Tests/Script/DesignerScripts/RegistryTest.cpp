/*
 * Checks how the script names written in data rows turn into callable hooks. The first tests pin
 * which names each registry holds and in what order; the later ones build buff, bullet, area and
 * timeline records and check that the name is resolved during construction. A name that is not
 * registered therefore throws before a record exists, instead of failing when the hook would first
 * run. No fighters or board are needed, since the registries are reached through static functions.
 */
#include <gtest/gtest.h>
#include "Script/Battle/Aoe/AoeModel.h"
#include "Script/Battle/Buff/BuffModel.h"
#include "Script/Battle/Bullet/BulletModel.h"
#include "Script/DesignerScripts/AoE.h"
#include "Script/DesignerScripts/Buff.h"
#include "Script/DesignerScripts/Bullet.h"

using namespace Battle;
using namespace DesignerScripts;

namespace {

using Keys = std::vector<std::string>;

// Leaves every hook but the first unnamed, so a throw can come from nothing but the occur name.
// The constructor takes names and parameter arrays in alternating positions; an argument out of
// place would land in another hook's slot.
BuffModel BuffWithOccur(const std::string& occur, Params occurParams) {
    return BuffModel("b", "b", {}, 0, 1, 0.0f, occur, occurParams, "", EmptyParams(), "", EmptyParams(), "",
                     EmptyParams(), "", EmptyParams(), "", EmptyParams(), "", EmptyParams(), "", EmptyParams(),
                     ChaControlState::origin);
}

} // namespace

// Whole key lists are compared, so adding, renaming or reordering a registration fails here. Lists
// of several names stand in extra parentheses because the macro would otherwise split them at
// their commas.
TEST(ScriptRegistryTest, EveryRegistryHoldsItsKeysInRegistrationOrder) {
    EXPECT_EQ(Buff::onOccurFunc().Keys(), (Keys{"OnBuffOccur", "RecordOriginProp", "AddAttack", "AddPowerEffic", "AddHud"}));
    EXPECT_EQ(Buff::onRemovedFunc().Keys(), (Keys{"RestoreAttack", "RestorePowerEffic", "OnRemoveBuff"}));
    EXPECT_EQ(Buff::onTickFunc().Keys(), (Keys{"AddPower", "OnTickBuff", "On流血Tick"}));
    EXPECT_EQ(Buff::onCastFunc().Keys(), (Keys{"RecordUseCard", "OnBuffCast", "MergetSkill", "ReplaceSkill"}));
    EXPECT_EQ(Buff::onHitFunc().Keys(), Keys{"OnBuffHit"});
    EXPECT_EQ(Buff::beHurtFunc().Keys(), Keys{"OnBeHurt"});
    EXPECT_EQ(Buff::onKillFunc().Keys(), Keys{"OnKill"});
    EXPECT_EQ(Buff::beKilledFunc().Keys(), Keys{"OnDead"});

    EXPECT_EQ(AoE::onCreateFunc().Keys(), (Keys{"CreateSightEffect", "FollowCaster"}));
    EXPECT_EQ(AoE::onRemovedFunc().Keys(), (Keys{"DoDamageOnRemoved", "CreateAoeOnRemoved"}));
    EXPECT_EQ(AoE::onTickFunc().Keys(), Keys{"OnAoeTick"});
    EXPECT_EQ(AoE::onChaEnterFunc().Keys(), (Keys{"DoDamageToEnterCha", "OnChaEnter"}));
    // The leave hooks have registries with nothing in them, so any name given for one would be
    // unknown.
    EXPECT_EQ(AoE::onChaLeaveFunc().size(), 0u);
    EXPECT_EQ(AoE::onBulletEnterFunc().Keys(), Keys{"RemoveBullet"});
    EXPECT_EQ(AoE::onBulletLeaveFunc().size(), 0u);
    EXPECT_EQ(AoE::aoeTweenFunc().Keys(), Keys{"AroundCaster"});

    EXPECT_EQ(Bullet::onCreateFunc().Keys(), (Keys{"RecordBullet", "FireAudio"}));
    EXPECT_EQ(Bullet::onHitFunc().Keys(), (Keys{"CommonBulletHit", "AddBuffOnHit", "CreateAoEOnHit", "ChainsHit"}));
    EXPECT_EQ(Bullet::onRemovedFunc().Keys(), (Keys{"CommonBulletRemoved", "CreateAoEOnRemoved"}));
    EXPECT_EQ(Bullet::bulletTween().Keys(), (Keys{"FollowingTarget", "SlowlyFaster"}));
    EXPECT_EQ(Bullet::targettingFunc().Keys(), (Keys{"GetNearestEnemy", "BulletCasterSelf", "GetEnemy", "GetRandomEnemy"}));
}

TEST(ScriptRegistryTest, NearTwinNamesResolveOnlyInTheirOwnRegistry) {
    // The two names differ in one capital, AoE against Aoe. Each is known to one registry, so a
    // row that mixes them up is rejected.
    EXPECT_TRUE(Bullet::onRemovedFunc().Contains("CreateAoEOnRemoved"));
    EXPECT_FALSE(AoE::onRemovedFunc().Contains("CreateAoEOnRemoved"));
    EXPECT_TRUE(AoE::onRemovedFunc().Contains("CreateAoeOnRemoved"));
    EXPECT_FALSE(Bullet::onRemovedFunc().Contains("CreateAoeOnRemoved"));
    // Contains answers false for an unknown name, whereas Lookup throws; "OnBuffOccur" with a
    // capital O is the registered key.
    EXPECT_THROW(Lookup(Buff::onOccurFunc(), "onBuffOccur"), MissingScriptError) << "keys are case-sensitive";
}

TEST(ScriptBindingTest, EmptyHookNameBindsNothingAndUnknownNameFailsTheRecord) {
    const Params kept = MakeParams({std::string("Buff024"), 3});
    const BuffModel none = BuffWithOccur("", kept);
    EXPECT_FALSE(static_cast<bool>(none.onOccur));
    // Params is a pointer, so equality here means the very same array, not a copy with equal
    // contents. It is kept even though no hook is bound to read it.
    EXPECT_EQ(none.onOccurParams, kept) << "the array stays on the record, shared";

    EXPECT_TRUE(static_cast<bool>(BuffWithOccur("AddHud", EmptyParams()).onOccur));
    EXPECT_THROW(BuffWithOccur("NoSuchHook", EmptyParams()), MissingScriptError);

    EXPECT_THROW(BulletModel("b", "", "", nullptr, "NoSuchHit"), MissingScriptError);
    // The parameter arrays after the hit hook are left out and the creation array is null, yet the
    // record must hold an array that can be read without a null check.
    const BulletModel bullet("b", "", "", nullptr, "CommonBulletHit");
    EXPECT_TRUE(static_cast<bool>(bullet.onHit));
    ASSERT_TRUE(bullet.onCreateParam);
    EXPECT_TRUE(bullet.onCreateParam->empty()) << "an absent array becomes an empty one";

    // This is the bullet registry's spelling in the area's removal slot, so the near twin does not
    // save it.
    EXPECT_THROW(AoeModel("a", "", {}, 0.0f, false, "", nullptr, "CreateAoEOnRemoved", nullptr, "", nullptr, "", nullptr,
                          "", nullptr, "", nullptr, "", nullptr),
                 MissingScriptError);
}

TEST(ScriptBindingTest, BuffModelCopiesAtMostTwoPropertyModifiers) {
    const std::vector<ChaProperty> three{ChaProperty(1), ChaProperty(2), ChaProperty(3)};
    const BuffModel model("b", "b", {"t"}, 0, 1, 0.0f, "", nullptr, "", nullptr, "", nullptr, "", nullptr, "", nullptr, "",
                          nullptr, "", nullptr, "", nullptr, ChaControlState::stun, &three);
    // Of the three modifiers the first two are copied by position and the third is dropped.
    // Without a list, as below, the slots stay at zero.
    EXPECT_EQ(model.propMod[0].moveSpeed, 1);
    EXPECT_EQ(model.propMod[1].moveSpeed, 2);
    EXPECT_EQ(BuffWithOccur("", nullptr).propMod[1], ChaProperty::zero);
    EXPECT_EQ(model.stateMod, ChaControlState::stun);
}

#include "Script/Battle/Timeline/TimelineModel.h"
#include "Script/DesignerScripts/Timeline.h"

TEST(ScriptRegistryTest, TimelineEventsHoldAll58KeysAndNodesBindByExactName) {
    const Registry<TimelineEvent>& events = Timeline::functions();
    EXPECT_EQ(events.size(), 58u);
    const Keys keys = events.Keys();
    EXPECT_EQ(keys.front(), "CasterPlayAnim");
    // With 58 keys the test samples positions instead of the whole list; a registration inserted
    // before index 7 or 13 shifts these.
    EXPECT_EQ(keys[7], "FireBullet");
    EXPECT_EQ(keys[13], "AddBuffToCaster");
    EXPECT_EQ(keys.back(), "MoveControl");
    // The registered spelling has a small b, and data rows have to match it exactly.
    EXPECT_TRUE(events.Contains("AddbuffToEnemyHands"));
    EXPECT_FALSE(events.Contains("AddBuffToEnemyHands"));

    // In buff, bullet and area records an empty name means no hook, but a timeline node exists to
    // run its event, so here it is an error.
    EXPECT_THROW(TimelineNode(0.0f, std::string(""), nullptr), MissingScriptError) << "a node has no empty name";
    EXPECT_THROW(TimelineNode(0.0f, std::string("AddBuffToEnemyHands"), nullptr), MissingScriptError);
    const TimelineNode node(0.5f, std::string("AddbuffToEnemyHands"), nullptr);
    EXPECT_FLOAT_EQ(node.timeElapsed, 0.5f);
    EXPECT_TRUE(static_cast<bool>(node.doEvent));
}
