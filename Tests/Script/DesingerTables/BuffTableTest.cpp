/*
 * Tests the buff table in two ways: sweeps over all rows for rules each must keep, and spot checks
 * of named rows for exact values. The sweeps cover keys, tags, parameter arrays, property changes,
 * control states and the scripts bound to hooks; SlotsOf lays out a model's hooks as a list so one
 * loop can visit them. The spot checks read parameters by exact kind, since an int and a float of
 * equal value are not interchangeable to the scripts' reader.
 */
#include <gtest/gtest.h>
#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include "Script/Data/SkillAsset.h"
#include "Script/DesignerScripts/Buff.h"
#include "Script/DesingerTables/Buff.h"
#include "Tests/Script/DesingerTables/ScriptIdentity.h"

using Battle::BuffModel;
using Battle::ParamAt;
using Battle::ParamError;
using Battle::Params;
using DesingerTables::Buff;

// A key is its model's id, or the id with a number for another tuning of the same buff.
TEST(BuffTable, EveryKeyIsItsIdOrANumberedVariantAndEveryRowHasTags) {
    // Without this an empty table would pass, as the loop would check nothing.
    ASSERT_GT(Buff::data.size(), 0u);
    for (const auto& [key, model] : Buff::data) {
        ASSERT_TRUE(model.tags) << key;
        EXPECT_FALSE(model.id.empty()) << key;
        EXPECT_FALSE(model.name.empty()) << key;
        // A plain key needs no more checks; what follows concerns numbered variants only.
        if (key == model.id) continue;
        EXPECT_EQ(key.rfind(model.id, 0), 0u) << key << " is not a variant of " << model.id;
        // For the key AddPower2 with the id AddPower the suffix is "2". The min keeps the start
        // within the key, because substr throws when it lies past the end; a key shorter than its
        // id then gives an empty suffix and a normal test failure.
        const std::string suffix = key.substr(std::min(key.size(), model.id.size()));
        EXPECT_TRUE(!suffix.empty() && suffix.find_first_not_of("0123456789") == std::string::npos) << key;
        EXPECT_TRUE(Buff::data.Contains(model.id)) << key << " varies a buff the table lacks";
    }
}

TEST(BuffTable, LooksUpByKeyNotById) {
    // Key and id differ on purpose: several rows share the id AddPower and differ in tuning, such
    // as their tick time, so a lookup by id could not tell them apart.
    const BuffModel& power2 = Buff::data["AddPower2"];
    EXPECT_EQ(power2.id, "AddPower");
    EXPECT_FLOAT_EQ(power2.tickTime, 2.0f);
    EXPECT_EQ(Buff::data["AddPower3"].id, "AddPower");
    EXPECT_FLOAT_EQ(Buff::data["AddPower3"].tickTime, 0.665f);
    EXPECT_EQ(Buff::data["翻滚"].name, "闪避");
    EXPECT_EQ(Buff::data["Buff015"].name, "提神");
    // 闪避 is the display name of the row 翻滚 and "addpower" differs from a key only in case, so
    // neither may be found. A miss throws instead of returning or adding a default row.
    for (const char* missing : {"闪避", "Buff030", "冰冻", "TeleportBulletPassive", "addpower"})
        EXPECT_THROW(Buff::data[missing], DesingerTables::MissingRowError) << missing;
}

namespace {
// Every hook array of a model with its bound state, slot by slot.
struct Slot {
    const char* name;
    bool bound;
    // Refers into the model instead of copying, so a slot must not outlive the model it came from.
    const Params& params;
};
std::vector<Slot> SlotsOf(const BuffModel& m) {
    // The hooks are turned into bool explicitly, since a callable does not convert by itself
    // inside a braced list.
    return {{"onOccur", bool(m.onOccur), m.onOccurParams},       {"onRemoved", bool(m.onRemoved), m.onRemovedParams},
            {"onTick", bool(m.onTick), m.onTickParams},          {"onCast", bool(m.onCast), m.onCastParams},
            {"onHit", bool(m.onHit), m.onHitParams},             {"onBeHurt", bool(m.onBeHurt), m.onBeHurtParams},
            {"onKill", bool(m.onKill), m.onKillParams},          {"onBeKilled", bool(m.onBeKilled), m.onBeKilledParams}};
}
} // namespace

TEST(BuffTable, EveryHookHasAnArrayAndNoRowChangesProperties) {
    for (const auto& [key, model] : Buff::data) {
        // An empty array is fine, a null one is not, even for a hook without a script.
        for (const Slot& slot : SlotsOf(model)) ASSERT_TRUE(slot.params) << key << " " << slot.name << " has a null array";
        for (const auto& prop : model.propMod) EXPECT_EQ(prop, Battle::ChaProperty::zero) << key;
    }
}

// Every bound hook holds exactly one script of its slot's registry.
TEST(BuffTable, EveryBoundHookHoldsOneRegisteredScript) {
    using DesignerScripts::Buff;
    using DesingerTables::Tests::CountBound;
    // Compares two counts for one slot: the rows whose hook is bound, and the sum over the
    // registered scripts of the rows holding each. If three rows are bound and one holds an
    // unregistered script, the sum is 2 and the check fails. The scripts must be distinct first,
    // or one hook could be counted under two names and hide such a gap. The assertion leaves only
    // this lambda, so the other slots are still checked.
    auto check = [](const char* slot, const auto& registry, auto hookOf) {
        ASSERT_TRUE(DesingerTables::Tests::AllDistinct(registry)) << slot << ": two scripts share one body";
        int bound = 0, named = 0;
        for (const auto& [key, model] : DesingerTables::Buff::data) bound += bool(hookOf(model));
        for (const auto& [name, count] : CountBound(registry, hookOf)) named += count;
        EXPECT_EQ(named, bound) << slot;
    };
    // Each accessor returns the hook of the same slot as the registry beside it; a mismatched pair
    // would compare unrelated scripts.
    check("onOccur", Buff::onOccurFunc(), [](const BuffModel& m) { return m.onOccur; });
    check("onRemoved", Buff::onRemovedFunc(), [](const BuffModel& m) { return m.onRemoved; });
    check("onTick", Buff::onTickFunc(), [](const BuffModel& m) { return m.onTick; });
    check("onCast", Buff::onCastFunc(), [](const BuffModel& m) { return m.onCast; });
    check("onHit", Buff::onHitFunc(), [](const BuffModel& m) { return m.onHit; });
    check("onBeHurt", Buff::beHurtFunc(), [](const BuffModel& m) { return m.onBeHurt; });
    check("onKill", Buff::onKillFunc(), [](const BuffModel& m) { return m.onKill; });
    check("onBeKilled", Buff::beKilledFunc(), [](const BuffModel& m) { return m.onBeKilled; });
}

TEST(BuffTable, KeepsTheKindOfEveryParameter) {
    const BuffModel& parryBreak = Buff::data["招架破坏"];
    EXPECT_EQ(ParamAt<float>(parryBreak.onOccurParams, 0), 0.5f);
    // Reading never converts: the stored 0.5 is a float, so asking for an int throws instead of
    // giving 0.
    EXPECT_THROW(ParamAt<std::int32_t>(parryBreak.onOccurParams, 0), ParamError);

    const BuffModel& slowCast = Buff::data["出手时间翻倍"];
    EXPECT_EQ(ParamAt<float>(slowCast.onOccurParams, 0), 2.0f);
    EXPECT_EQ(ParamAt<Config::SkillType>(slowCast.onOccurParams, 1), Config::SkillType::实招);

    const BuffModel& strikeScale = Buff::data["战技伤害翻倍"];
    // Two kinds sit side by side in this array, an int 0 and then a float 1.5, so writing the
    // first as 0.0f would already break the read.
    EXPECT_EQ(ParamAt<std::int32_t>(strikeScale.onHitParams, 0), 0);
    EXPECT_EQ(ParamAt<float>(strikeScale.onHitParams, 1), 1.5f);
    EXPECT_EQ(ParamAt<std::int32_t>(Buff::data["盾甲"].onBeHurtParams, 0), 0);
    EXPECT_EQ(ParamAt<float>(Buff::data["盾甲"].onBeHurtParams, 1), 0.5f);

    const BuffModel& parry = Buff::data["招架"];
    EXPECT_EQ(ParamAt<std::string>(parry.onOccurParams, 0), "身躯");
    EXPECT_EQ(ParamAt<std::string>(parry.onOccurParams, 2), "Effect/技能/s_招架");
    EXPECT_EQ(ParamAt<bool>(parry.onOccurParams, 4), true);
    // The array exists and its first element is null, which differs from having no element at all.
    EXPECT_TRUE((*Buff::data["养颜丹"].onOccurParams)[0].IsNull());  // any fighter

    EXPECT_EQ(ParamAt<std::int32_t>(Buff::data["流血"].onTickParams, 0), 1);
    EXPECT_EQ(ParamAt<std::int32_t>(Buff::data["击败回血"].onKillParams, 0), 5);
    // A zero has a kind too; an int 0 here would throw.
    EXPECT_EQ(ParamAt<float>(Buff::data["出手时间0"].onOccurParams, 0), 0.0f);
    EXPECT_EQ(ParamAt<std::string>(Buff::data["神力上限+"].onOccurParams, 0), "神力");
    EXPECT_EQ(ParamAt<std::int32_t>(Buff::data["神力上限+"].onOccurParams, 1), 7);
    EXPECT_EQ(ParamAt<std::string>(Buff::data["技能追加技能"].onCastParams, 1), "苦无");
}

TEST(BuffTable, KeepsArraysOfHooksWithoutScript) {
    struct Case {
        const char* key;
        bool bound;
        std::size_t size;
        // A plain function pointer is enough because the lambdas capture nothing. Their written
        // return type is needed: without it they would return a copy and would not convert to this
        // pointer type.
        const Params& (*params)(const BuffModel&);
    };
    const Case cases[] = {
        {"易伤", false, 1, [](const BuffModel& m) -> const Params& { return m.onTickParams; }},
        {"消耗-", false, 1, [](const BuffModel& m) -> const Params& { return m.onHitParams; }},
        {"击败回血", false, 1, [](const BuffModel& m) -> const Params& { return m.onOccurParams; }},
        {"技能追加技能", false, 1, [](const BuffModel& m) -> const Params& { return m.onOccurParams; }},
        {"HurtEffect", true, 0, [](const BuffModel& m) -> const Params& { return m.onBeHurtParams; }},
    };
    for (const Case& c : cases) {
        const BuffModel& model = Buff::data[c.key];
        // A null element still counts, so a hook without a script can have an array of size 1.
        // HurtEffect shows the opposite, an array of size 0.
        EXPECT_EQ(Battle::ParamCount(c.params(model)), c.size) << c.key;
    }
    EXPECT_FALSE(Buff::data["易伤"].onTick);
    EXPECT_TRUE((*Buff::data["易伤"].onTickParams)[0].IsNull());
    EXPECT_FALSE(Buff::data["消耗-"].onHit);
    EXPECT_FALSE(Buff::data["击败回血"].onOccur);
    EXPECT_TRUE(Buff::data["HurtEffect"].tags->empty());
}

TEST(BuffTable, StackTimingAndControlValues) {
    struct Case {
        const char* key;
        std::int32_t priority;
        std::int32_t maxStack;
        float tickTime;
    };
    const Case cases[] = {
        {"护盾", -1, 99999, 0.0f},  {"流血", -1, 9999, 5.0f},   {"补气散", -1, 9999, 0.0f}, {"Buff028", -1, 999, 0.0f},
        {"易伤", -2, 5, 0.0f},      {"神力", -1, 3, 0.0f},      {"森严壁垒", -4, 4, 0.0f},  {"百鬼夜行", 0, 4, 0.0f},
        {"万法不侵", -4, 4, 3.0f},  {"AddPower", -2, 1, 1.33f}, {"技能条", -1, 1, 0.04f},   {"卸甲", -2, 1, 0.04f},
        {"HurtEffect", 0, 1, 0.0f}, {"额外躯体伤害", 0, 1, 0.0f}, {"出手时间翻倍", -3, 1, 0.0f}};
    // Tick times are compared exactly, which works because table and test hold the same float
    // rather than a computed one.
    for (const Case& c : cases) {
        const BuffModel& model = Buff::data[c.key];
        EXPECT_EQ(model.priority, c.priority) << c.key;
        EXPECT_EQ(model.maxStack, c.maxStack) << c.key;
        EXPECT_EQ(model.tickTime, c.tickTime) << c.key;
    }
    for (const auto& [key, model] : Buff::data) {
        // Buff025 is the one row that stuns. Every other row must leave the control state at its
        // origin, so a new controlling buff needs a change here.
        const auto& expected = key == "Buff025" ? Battle::ChaControlState::stun : Battle::ChaControlState::origin;
        EXPECT_EQ(model.stateMod, expected) << key;
    }
}
