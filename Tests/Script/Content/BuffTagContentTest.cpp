#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>
#include "Script/Battle/Buff/BuffModel.h"
#include "Script/DesignerScripts/Buff/BuffTags.h"
#include "Script/DesingerTables/Buff.h"

using DesignerScripts::BuffTags;

namespace {
Battle::BuffModel RowWithTags(std::vector<std::string> tags) {
    return Battle::BuffModel("x", "x", std::move(tags), 0, 1, 0.0f, "OnBuffOccur", nullptr, "", nullptr, "", nullptr,
                             "", nullptr, "", nullptr, "", nullptr, "", nullptr, "", nullptr,
                             Battle::ChaControlState::origin);
}
} // namespace

// A tag that no hook acts on, no script asks for and no one declared a label does nothing in battle.
TEST(BuffTagContent, EveryTagOfEveryBuffRowMeansSomething) {
    for (const auto& [key, model] : DesingerTables::Buff::data)
        EXPECT_EQ(BuffTags::Unknown(model), std::vector<std::string>{}) << "buff row " << key;
}

TEST(BuffTagContent, AMisspeltTagIsReportedAndKnownOnesAreNot) {
    struct Case {
        std::vector<std::string> tags;
        std::vector<std::string> unknown;
    };
    const Case cases[] = {
        {{"Effect", "DeadRemove"}, {}},                          // handled by occur, remove, be-hurt and death hooks
        {{"Efect", "DeadRemove"}, {"Efect"}},                    // one letter short
        {{"Debuff", "物理", "HpPlayerHud"}, {}},                  // read by name, a label, a HUD place
        {{"debuff", "+damage", "+Damage"}, {"debuff", "+damage"}}, // case matters
        {{}, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(BuffTags::Unknown(RowWithTags(c.tags)), c.unknown) << testing::PrintToString(c.tags);
}

// A label or a read tag that a handler starts to act on must leave its list, so each list says what it claims.
TEST(BuffTagContent, TheThreeKindsOfTagDoNotOverlap) {
    const std::vector<std::string> handled = BuffTags::Handled();
    const std::set<std::string> handledSet(handled.begin(), handled.end());
    std::set<std::string> seen;
    for (const auto* list : {&BuffTags::Read(), &BuffTags::Labels()})
        for (const std::string& tag : *list) {
            EXPECT_FALSE(handledSet.count(tag)) << tag << " has a handler";
            EXPECT_TRUE(seen.insert(tag).second) << tag << " is listed twice";
        }
    EXPECT_TRUE(handledSet.count("SkillActionHud")) << "a tag several hooks act on";
}
