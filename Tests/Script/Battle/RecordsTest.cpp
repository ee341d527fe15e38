/*
 * Pins down the arithmetic and the defaults of the plain battle records: properties, resources,
 * damage, control state and items. No engine or fixture is needed, as the records are built
 * directly and compared by value. The point to watch is that the record types round differently
 * when scaled: properties go to the nearest even number on a half, resources go down and damage
 * goes up. Swapping one rule for another would shift results by one point.
 */
#include <gtest/gtest.h>
#include "Script/Battle/Records/ChaControlState.h"
#include "Script/Records/ChaProperty.h"
#include "Script/Battle/Records/ChaResource.h"
#include "Script/Battle/Records/Damage.h"
#include "Script/Battle/Records/DamageInfo.h"
#include "Script/Battle/Items/EquipmentObj.h"
#include "Script/Battle/Items/ItemObj.h"

using namespace Battle;

namespace {

ChaProperty Hp(int hp) {
    // Starts from zero instead of the constructor, which would set the action speed to 100.
    ChaProperty p = ChaProperty::zero;
    p.hp = hp;
    return p;
}

} // namespace

TEST(ChaPropertyTest, ScalingRoundsSinglePrecisionProductsHalfToEven) {
    struct Case {
        int hp;
        float factor;
        int expected;
    };
    // Halves decide the rule: 2.5 becomes 2 and 3.5 becomes 4, while 5.5 becomes 6. Rounding
    // halves away from zero would give 3 for the first case and 1 for 1 x 0.5.
    const Case cases[] = {{5, 0.5f, 2}, {7, 0.5f, 4}, {-5, 0.5f, -2}, {3, 0.3f, 1}, {3, 0.5f, 2}, {1, 0.5f, 0},
                          {11, 0.5f, 6}, {-3, 0.5f, -2}, {10, 0.25f, 2}, {100, 1.1f, 110}};
    for (const Case& c : cases) EXPECT_EQ((Hp(c.hp) * c.factor).hp, c.expected) << c.hp << " x " << c.factor;

    ChaProperty radii = ChaProperty::zero;
    radii.bodyRadius = 0.25f;
    radii.moveType = MoveType::ground;
    const ChaProperty halved = radii * 0.5f;
    EXPECT_FLOAT_EQ(halved.bodyRadius, 0.125f);
    EXPECT_EQ(halved.moveType, MoveType::ground) << "a float scale keeps the move type";
}

TEST(ChaPropertyTest, RelativeBonusNeverTurnsAValueNegative) {
    struct Case {
        int attack;
        int bonus;
        int expected;
    };
    // The bonus is added to 1 before multiplying: 7 with bonus 2 is 7 x 3 = 21. From -1 downwards
    // the factor stays at a tiny positive value, about 0.0001, which is lost on 100 but leaves 3
    // of 30000.
    const Case cases[] = {{100, 1, 200}, {100, 0, 100}, {100, -1, 0}, {30000, -1, 3}, {30000, -5, 3}, {7, 2, 21}};
    for (const Case& c : cases) {
        ChaProperty a = ChaProperty::zero;
        a.attack = c.attack;
        ChaProperty b = ChaProperty::zero;
        b.attack = c.bonus;
        EXPECT_EQ((a * b).attack, c.expected) << c.attack << " with bonus " << c.bonus;
    }
}

TEST(ChaPropertyTest, ConstructorTakesMoveSpeedFirstAndDefaultsActionSpeedTo100) {
    const ChaProperty p(7, 50, 10);
    EXPECT_EQ(p.moveSpeed, 7);
    EXPECT_EQ(p.hp, 50);
    EXPECT_EQ(p.power, 10);
    EXPECT_EQ(p.attack, 0);
    EXPECT_EQ(p.actionSpeed, 100);
    EXPECT_EQ(p.moveType, MoveType::target);

    ChaProperty ground(1);
    ground.moveType = MoveType::ground;
    // Sums and differences do not carry the move type over, even when both sides agree; the result
    // has the default. Only the float scale above keeps it.
    EXPECT_EQ((ground + ground).moveType, MoveType::target);
    EXPECT_EQ((ground - ground).moveType, MoveType::target);
    EXPECT_EQ(ChaProperty::one.hp, 1);
    EXPECT_FLOAT_EQ(ChaProperty::one.hitRadius, 1.0f);
}

TEST(ChaResourceTest, ScalingRoundsDownAndSubtractionBuildsNewRecords) {
    const ChaResource a(3, -3, 0);
    const ChaResource half = a * 0.5f;
    // 1.5 goes down to 1 and -1.5 down to -2, so a negative amount grows in size.
    EXPECT_TRUE(half.SameAs(ChaResource(1, -2, 0)));
    EXPECT_TRUE((0.5f * a).SameAs(half));

    const ChaResource pool(10, 4, 100);
    const ChaResource left = pool - ChaResource(0, 3, 0);
    EXPECT_TRUE(left.SameAs(ChaResource(10, 1, 100)));
    EXPECT_TRUE(pool.SameAs(ChaResource(10, 4, 100))) << "operands stay unchanged";

    ChaResource second(5);
    EXPECT_EQ(second.power, 0);
    EXPECT_EQ(ChaResource(0, 7).power, 7) << "the second argument is the power";
    // Having exactly the required amount is enough; in the next check, one power too few fails
    // although health and the third value suffice.
    EXPECT_TRUE(pool.Enough(ChaResource(10, 4, 100)));
    EXPECT_FALSE(pool.Enough(ChaResource(0, 5, 0)));
}

TEST(DamageTest, ScalingRoundsUpAndOverallSplitsHarmFromHeal) {
    // 1.5 goes up to 2, -1.5 up to -1 and 0.5 up to 1.
    EXPECT_EQ(Damage(3, -3, 1) * 0.5f, Damage(2, -1, 1));
    Damage added(5, 0, -3);
    // A plain number is added to the first part alone, whereas the subtraction further down takes
    // it from each of the three.
    added.Add(2);
    EXPECT_EQ(added, Damage(7, 0, -3));
    // Without the flag only positive parts count, 5 + 1 = 6. With it only negative ones do, so
    // (-3, 2, -1) gives -4.
    EXPECT_EQ(Damage(5, -2, 1).Overall(), 6);
    EXPECT_EQ(Damage(-3, 0, 0).Overall(true), -3);
    EXPECT_EQ(Damage(-3, 2, -1).Overall(true), -4);
    EXPECT_EQ(Damage(1, 9, 4).Max(), 9);
    Damage clamped(-1, 2, -3);
    clamped.Clamp();
    EXPECT_EQ(clamped, Damage(0, 2, 0));
    EXPECT_EQ(Damage(4, 2, 1) - 1, Damage(3, 1, 0));
    EXPECT_EQ(Damage(4, 2, 1) * 3, Damage(12, 6, 3));
}

TEST(DamageInfoTest, TagsDecideHealAndHurtReaction) {
    const DamageInfo untagged(nullptr, nullptr, Damage(5), DamageEffect(), 0.0f, 0.0f, {});
    EXPECT_FALSE(untagged.isHeal());
    EXPECT_FALSE(untagged.requireDoHurt());
    EXPECT_FALSE(untagged.HasTag(DamageInfoTag::directDamage));
    // No argument above is 2; the constructor fills in the hit rate itself.
    EXPECT_FLOAT_EQ(untagged.hitRate, 2.0f);

    const DamageInfo zero(nullptr, nullptr, Damage(0), DamageEffect(), 0.0f, 0.0f, {DamageInfoTag::directDamage});
    EXPECT_FALSE(zero.requireDoHurt());
    const DamageInfo negative(nullptr, nullptr, Damage(-3), DamageEffect(), 0.0f, 0.0f, {DamageInfoTag::directDamage});
    // Given the direct damage tag, the amount must differ from zero but need not be positive.
    EXPECT_TRUE(negative.requireDoHurt());
    const DamageInfo heal(nullptr, nullptr, Damage(-3), DamageEffect(), 0.0f, 0.0f, {DamageInfoTag::periodHeal});
    EXPECT_TRUE(heal.isHeal());

    bool crit = false;
    const DamageInfo critical(nullptr, nullptr, Damage(10, 0, 0), DamageEffect(), 0.0f, 0.5f, {});
    // The critical hit doubles 10 to 20. The flag is an output written on each call, which is why
    // the heal below turns it back to false.
    EXPECT_EQ(critical.DamageValue(false, crit), 20);
    EXPECT_TRUE(crit) << "any critical rate above 0 is critical, with no roll";
    EXPECT_EQ(heal.DamageValue(true, crit), -3);
    EXPECT_FALSE(crit);

    const DamageEffect effect("Effect/hit", "slash");
    EXPECT_EQ(effect.hitFx, "Effect/hit");
    EXPECT_EQ(effect.hitAudio, "slash");
}

TEST(ChaControlStateTest, CombiningKeepsOnlyWhatBothAllow) {
    EXPECT_EQ(ChaControlState::banSkill + ChaControlState::stun, ChaControlState(false, false, false));
    EXPECT_EQ(ChaControlState::origin + ChaControlState::banSkill, ChaControlState::banSkill);
    // Works on a copy, since Origin and DisableSkill change the object they are called on and the
    // constants are shared.
    ChaControlState state = ChaControlState::stun;
    state.Origin();
    EXPECT_EQ(state, ChaControlState::origin);
    state.DisableSkill();
    EXPECT_EQ(state, ChaControlState::banSkill);
}

TEST(ItemRecordsTest, ConstructorsFillEveryFieldAndTheDefaultsHold) {
    ChaProperty armour = Hp(30);
    EquipmentObj sword{EquipmentModel("剑", "icon", "铁剑", {"锐利"}, armour, {SkillModel()}, {})};
    EXPECT_EQ(sword.model.slot, EquipmentSlot::武器);
    EXPECT_EQ(sword.model.equipmentProperty.hp, 30);
    EXPECT_EQ(sword.model.tags, std::vector<std::string>{"锐利"});
    EXPECT_EQ(sword.model.skills.size(), 1u);
    EXPECT_EQ(EquipmentModel("盔", "", "", {}, armour, {}, {}, EquipmentSlot::头).slot, EquipmentSlot::头);

    ItemObj potion(ItemModel("药", "icon", "药水", {}, TimelineModel("heal", {}, 1.0f, TimelineGoTo::Null)));
    EXPECT_EQ(potion.model.maxStack, 1);
    EXPECT_EQ(potion.model.useEffect.id, "heal");
    // A new item object holds none of its item until a count is passed.
    EXPECT_EQ(potion.count, 0);
    EXPECT_EQ(potion.cooldown, 0.0f);
    ItemObj stack(ItemModel("箭", "", "", {}, TimelineModel(), 20), 5, 1.5f);
    EXPECT_EQ(stack.model.maxStack, 20);
    EXPECT_EQ(stack.count, 5);
    EXPECT_EQ(stack.cooldown, 1.5f);
}
