/*
 * Follows the numbers written in braces inside skill descriptions, from finding the runs, through
 * splitting them at slashes and parsing the parts, to showing the one that belongs to a level.
 * Levels count from 1 and select a part by position. The value readers take the level as given and
 * throw when the part is missing, while the formatter and the cost and time getters clamp it
 * first. The assets are built in memory, so no game fixture is needed.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Script/Data/DescTemplate.h"
#include "Script/Data/SkillAsset.h"

using Config::DescTemplate;
using Config::SkillAsset;

namespace {

// Skill assets are engine objects and cannot be copied, so each case gets its own.
std::unique_ptr<SkillAsset> Make(std::string desc) {
    auto skill = std::make_unique<SkillAsset>();
    skill->id = "测试";
    skill->SetDesc(std::move(desc));
    return skill;
}
// The temporary owner lives until the end of the full expression, so this reference is good within
// a single statement. Tests that use an asset more than once keep the owner in a local.
#define Skill(desc) (*Make(desc))

} // namespace

TEST(DescTemplate, FindsShortestRunsOnOneLine) {
    struct Case { const char* text; std::vector<std::string> inner; };
    // In "{{5}" the run starts behind the first brace, so the second one becomes part of the text.
    // In "{a{}}" the first run is "a{"; the next starts right behind that inner opening brace and
    // takes the first closing brace as its text, up to the second.
    const Case cases[] = {
        {"造成{10/15/20/25}点伤害，持续{1/2/3/4}秒", {"10/15/20/25", "1/2/3/4"}},
        {"没有数字", {}},
        {"{}", {}},                                 // an empty run is no placeholder
        {"{a\nb}{c}", {"c"}},                       // never across a line break
        {"{{5}", {"{5"}},
        {"{a{}}", {"a{", "}"}},                     // the next run may start at the previous closing brace
    };
    for (const Case& c : cases) EXPECT_EQ(DescTemplate::Placeholders(c.text), c.inner) << c.text;
    // Same search, but the outer braces are included, which gives the exact text to be replaced.
    EXPECT_EQ(DescTemplate::WholePlaceholders("{{5}x{6}"), (std::vector<std::string>{"{{5}", "{6}"}));
}

TEST(DescTemplate, SplitsPartsKeepingEmptyOnes) {
    // Three slashes give four parts. Dropping the empty ones would move "3" from level 3 to level
    // 2.
    EXPECT_EQ(DescTemplate::SplitParts("1//3/"), (std::vector<std::string>{"1", "", "3", ""}));
    EXPECT_EQ(DescTemplate::SplitParts(""), (std::vector<std::string>{""}));
}

TEST(DescTemplate, ParsesNumbersLocaleFree) {
    EXPECT_FLOAT_EQ(DescTemplate::ParseNumber("30%"), 30);
    EXPECT_FLOAT_EQ(DescTemplate::ParseNumber(" 1.5 "), 1.5f);
    EXPECT_FLOAT_EQ(DescTemplate::ParseNumber("-2"), -2);
    EXPECT_FLOAT_EQ(DescTemplate::ParseNumber("+7%%"), 7);
    // The whole text has to be a number: "5x" and "1,5" fail instead of being cut to their leading
    // digits, and a percent sign is accepted at the end but not in front.
    for (const char* bad : {"", "abc", "1,5", "5x", "%5"})
        EXPECT_THROW(DescTemplate::ParseNumber(bad), Config::FormatError) << bad;
}

TEST(SkillAssetNumbers, ReadPlaceholdersByLevel) {
    auto owned = Make("造成<color=#FFFFFF>{10/15/20/25}</color>点伤害，回复{50%/60%/70%/80%}");
    SkillAsset& skill = *owned;
    // Level 3 reads the third part of the first placeholder. The colour code stands outside the
    // braces and is not taken for a number.
    EXPECT_FLOAT_EQ(skill.GetValue(3), 20);
    EXPECT_EQ(skill.GetValues(2), (std::vector<float>{15, 60}));
    EXPECT_FLOAT_EQ(skill.GetExtra(3, 0), 20);
    // The level counts from 1 but the placeholder index from 0, so (4, 1) is the fourth part of
    // the second placeholder, 80.
    EXPECT_FLOAT_EQ(skill.GetExtra(4, 1), 80);
    EXPECT_THROW(skill.GetExtra(1, 2), std::out_of_range);
    // The readers do not clamp: level 0 and 5 name parts that do not exist.
    EXPECT_THROW(skill.GetValue(0), std::out_of_range);
    EXPECT_THROW(skill.GetValue(5), std::out_of_range);
}

TEST(SkillAssetNumbers, DescriptionWithoutPlaceholdersGivesOne) {
    auto owned = Make("纯文本");
    SkillAsset& skill = *owned;
    EXPECT_FLOAT_EQ(skill.GetValue(1), 1);
    // The single-value reader falls back to 1, while the list has one entry per placeholder and so
    // stays empty.
    EXPECT_TRUE(skill.GetValues(1).empty());
    EXPECT_EQ(skill.FormatDesc(2), "纯文本");
}

TEST(SkillAssetNumbers, OneShortPlaceholderFailsTheWholeRead) {
    auto owned = Make("{1/2/3/4}和{5/6}");
    SkillAsset& skill = *owned;
    EXPECT_FLOAT_EQ(skill.GetValue(2), 2);
    // The first placeholder does have a third part, but the second stops at two, and every
    // placeholder is read before the value is returned.
    EXPECT_THROW(skill.GetValue(3), std::out_of_range);
    EXPECT_THROW(Skill("{1/x/3/4}").GetValue(2), Config::FormatError);
}

TEST(SkillAssetFormat, FillsPartAndRankColourByLevel) {
    auto owned = Make("造成<color=#FFFFFF>{10/15/20/25}</color>点伤害");
    SkillAsset& skill = *owned;
    struct Case { int level; const char* shown; };
    // The level is clamped to 1 through 4 and then picks both the part and the colour, so -3 shows
    // as level 1 and 7 as level 4.
    const Case cases[] = {
        {1, "造成<color=#FFFFFF>10</color>点伤害"},
        {0, "造成<color=#FFFFFF>10</color>点伤害"},
        {-3, "造成<color=#FFFFFF>10</color>点伤害"},
        {2, "造成<color=#325AE6>15</color>点伤害"},
        {3, "造成<color=#A032DC>20</color>点伤害"},
        {4, "造成<color=#F1AC33>25</color>点伤害"},
        {7, "造成<color=#F1AC33>25</color>点伤害"},
    };
    for (const Case& c : cases) EXPECT_EQ(skill.FormatDesc(c.level), c.shown) << c.level;
}

TEST(SkillAssetFormat, KeepsPercentRecoloursEveryOccurrenceAndRepeatsIdenticalPlaceholders) {
    // The part is inserted as text and not as a parsed number, so its percent sign survives.
    EXPECT_EQ(Skill("回复{50%/60%/70%/80%}").FormatDesc(2), "回复60%");
    // The first tag value also standing in plain text is recoloured there too.
    EXPECT_EQ(Skill("<color=#FFFFFF>{1/2/3/4}</color> #FFFFFF").FormatDesc(3), "<color=#A032DC>3</color> #A032DC");
    EXPECT_EQ(Skill("{1/2/3/4}+{1/2/3/4}").FormatDesc(4), "4+4");
    // The display index needs the part as well.
    EXPECT_THROW(Skill("{1/2}").FormatDesc(3), std::out_of_range);
    // Non-numbers are shown as they are.
    EXPECT_EQ(Skill("{一/二/三/四}").FormatDesc(2), "二");
}

TEST(SkillAssetCost, ClampsLevelsAndFallsBackToOne) {
    SkillAsset skill;
    // With no cost or time entries, both getters give 1.
    EXPECT_EQ(skill.GetCost(3), 1);
    EXPECT_FLOAT_EQ(skill.GetTime(3), 1.0f);
    skill.cost = {3, 4, 5, 6};
    skill.time = {-0.5f, 1.5f, 2.0f, 2.5f};
    struct Case { int level; int cost; float time; };
    // The level is clamped first, so 9 reads the fourth entry. The time is then held at zero or
    // above, which turns the -0.5 of level 1 into 0.
    const Case cases[] = {{0, 3, 0}, {-3, 3, 0}, {1, 3, 0}, {2, 4, 1.5f}, {4, 6, 2.5f}, {9, 6, 2.5f}};
    for (const Case& c : cases) {
        EXPECT_EQ(skill.GetCost(c.level), c.cost) << c.level;
        EXPECT_FLOAT_EQ(skill.GetTime(c.level), c.time) << c.level;
    }
    EXPECT_EQ(skill.GetCostText(2), "\n能量消耗：4");
    EXPECT_EQ(skill.GetTimeText(2), "\n出手时间：1.5秒");
    // A whole number of seconds is shown without a decimal part.
    EXPECT_EQ(skill.GetTimeText(3), "\n出手时间：2秒");
    EXPECT_EQ(skill.GetTimeText(1), "\n出手时间：0秒");
}

TEST(SkillAssetTags, HealNeedsAHealTag) {
    SkillAsset skill;
    EXPECT_FALSE(skill.isHeal());
    skill.tags = {Battle::DamageInfoTag::directDamage, Battle::DamageInfoTag::实招};
    EXPECT_FALSE(skill.isHeal());
    EXPECT_TRUE(skill.HasTag(Battle::DamageInfoTag::实招));
    // One heal tag is enough, even next to damage tags.
    skill.tags.push_back(Battle::DamageInfoTag::periodHeal);
    EXPECT_TRUE(skill.isHeal());
}
