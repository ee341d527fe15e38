/*
 * Checks the shipped config and data assets against what the game scripts rely on, reading them
 * through the game's own managers and loader. The tests run from loading and naming, through
 * skills and the numbers in their descriptions, to fighters, levels, drops, equipment and the buff
 * glossary. Ids found in assets are compared with the skill and buff keys supplied by the test
 * helpers, so a misspelt reference fails here. EXPECT lets one run report many bad entries, while
 * ASSERT guards values that later lines dereference or index.
 */
#include <cmath>
#include <map>
#include <set>

#include "Script/Data/DescTemplate.h"
#include "Script/Data/DropGroupAsset.h"
#include "Script/Data/EquipData.h"
#include "Script/Data/LevelListConfig.h"
#include "Script/Data/MonsterAsset.h"
#include "Tests/Script/Content/ContentFixture.h"
#include "Tests/Script/Content/DesignKeys.h"

using namespace ContentTest;
using Config::DescTemplate;
using Config::MonsterAsset;
using Manager::ConfigManager;

namespace {

// Works on a copy, so the base heal appended here does not reach the manager's own card list. It
// is added because it has a skill config to check although it is no card.
std::vector<std::string> CardsAndBaseHeal() {
    std::vector<std::string> ids = ConfigManager::Cards();
    ids.push_back("基础治疗");
    return ids;
}

Config::LevelListConfig* LevelList() { return ConfigManager::Get<Config::LevelListConfig>("关卡列表", "Config/"); }

// A closed list of raw values: the cast to int lets it reject a number in an asset that matches no
// listed tag. A new tag value must be added here before a shipped skill may carry it.
bool IsKnownDamageTag(Battle::DamageInfoTag tag) {
    static const std::set<int> known{0, 1, 2, 10, 11, 100, 101, 102, 201, 202};
    return known.count(int(tag)) > 0;
}

} // namespace

TEST_F(ShippedContent, EveryAssetLoadsThroughTheRealLoaderWithoutAnError) {
    // The capture has to exist before the first load, because its entries are turned into failures
    // at the end of the test.
    Engine::LogCapture log;
    std::vector<std::string> paths = AssetPaths("Config");
    for (const std::string& path : AssetPaths("Data")) paths.push_back(path);
    // The lower bound keeps the loop from passing without testing anything if the folder search
    // finds too few assets.
    ASSERT_GT(paths.size(), 60u);
    // Loading as the base type proves that the asset can be read, not that it has the right type;
    // the typed lookups below cover that.
    for (const std::string& path : paths) EXPECT_NE(Load<GameUtility::AssetBase>(path), nullptr) << path;

    // The names the game asks for must resolve to assets of the expected kind.
    EXPECT_NE(ConfigManager::CardConfig(), nullptr);
    EXPECT_NE(ConfigManager::systemConfig(), nullptr);
    EXPECT_NE(LevelList(), nullptr);
    EXPECT_NE((ConfigManager::Get<Config::LevelUpConfig>("卡牌升级配置", "Config/")), nullptr);
    EXPECT_NE((ConfigManager::Get<Config::Soul货币ListAsset>("货币列表", "Config/")), nullptr);
    EXPECT_NE((ConfigManager::Get<Config::BuffListAsset>("Buff说明", "Config/")), nullptr);
    EXPECT_NE((ConfigManager::Get<Config::FontListAsset>("字体列表", "Config/")), nullptr);
    EXPECT_NE((ConfigManager::Get<Data::SaveDataAsset>("存档列表", "Config/")), nullptr);
    EXPECT_NE(Manager::DataManager::equipLevelConfig(), nullptr);
    EXPECT_NE(Manager::DataManager::CardLib(), nullptr);
    EXPECT_NE(Manager::DataManager::BuildCardData(), nullptr);
    EXPECT_NE(Manager::DataManager::BagAsset(), nullptr);
    EXPECT_NE(Manager::DataManager::EquipListAsset(), nullptr);
    EXPECT_NE(Manager::DataManager::goldData(), nullptr);

    // A loader can log a problem and still return an asset, so non-null results alone are not
    // enough.
    for (const Engine::LogEntry& entry : log.Entries())
        ADD_FAILURE() << "logged while loading the content: " << entry.message;
}

TEST_F(ShippedContent, AssetNamesAreUniqueAcrossFolders) {
    // The config and data caches key assets by name alone, so a name used twice hides one of the assets.
    std::map<std::string, std::string> seen;
    for (const char* folder : {"Config", "Data"})
        for (const std::string& path : AssetPaths(folder)) {
            // The folders are dropped before comparing, so Config/x/a and Data/y/a collide on the
            // name a.
            std::string name = std::filesystem::path(path).filename().string();
            // emplace keeps the first path when the name is already present, so it->second names
            // the earlier asset in the message.
            auto [it, fresh] = seen.emplace(name, path);
            EXPECT_TRUE(fresh) << path << " has the name of " << it->second;
        }
}

TEST_F(ShippedContent, CardsAreExactlyTheSkillTableAndEachHasItsConfig) {
    const std::vector<std::string>& cards = ConfigManager::Cards();
    std::set<std::string> unique(cards.begin(), cards.end());
    // Converting to a set hides duplicates, so the sizes are compared before the contents.
    EXPECT_EQ(unique.size(), cards.size()) << "a card is listed twice";
    // Set equality works both ways: it fails for a card without a skill key and for a skill key
    // without a card.
    EXPECT_EQ(unique, SkillKeys());

    for (const std::string& id : CardsAndBaseHeal()) {
        SCOPED_TRACE(id);
        const Config::SkillAsset* skill = ConfigManager::GetSkill(id);
        // ASSERT ends the whole test here, since the checks below dereference the skill.
        ASSERT_NE(skill, nullptr);
        EXPECT_EQ(skill->id, id);
        // Costs and times hold one entry for each of the four levels, so a shorter list would
        // leave a level without a value.
        EXPECT_EQ(skill->cost.size(), 4u);
        EXPECT_EQ(skill->time.size(), 4u);
        // A cost of 0 is accepted, while a time must be above 0.
        for (int cost : skill->cost) EXPECT_GE(cost, 0);
        for (float time : skill->time) EXPECT_GT(time, 0.0f);
        EXPECT_GE(int(skill->type), 0);
        EXPECT_LE(int(skill->type), 2);
        for (Battle::DamageInfoTag tag : skill->tags) EXPECT_TRUE(IsKnownDamageTag(tag)) << int(tag);
        for (const std::string& buff : skill->timeBuffs) EXPECT_TRUE(IsBuffKey(buff)) << buff;
    }
}

TEST_F(ShippedContent, SkillsThatHealAreTaggedAsHeals) {
    // The enemy AI skips heals at full health and casting treats them apart only through the tags.
    for (const char* id : {"紧急包扎", "补气散", "养颜丹", "洗髓膏", "基础治疗"})
        EXPECT_TRUE(ConfigManager::GetSkill(id)->isHeal()) << id;
    // These counterexamples make the test fail if isHeal were to return true for any skill.
    for (const char* id : {"劈砍", "苦无", "招架", "强力丸"}) EXPECT_FALSE(ConfigManager::GetSkill(id)->isHeal()) << id;
}

TEST_F(ShippedContent, EveryPlaceholderHasFourNumericParts) {
    for (const std::string& id : CardsAndBaseHeal()) {
        const Config::SkillAsset* skill = ConfigManager::GetSkill(id);
        ASSERT_NE(skill, nullptr) << id;
        // Each placeholder is handled as the text inside its braces, which must split into four
        // parts that all parse as numbers.
        for (const std::string& inner : DescTemplate::Placeholders(skill->desc())) {
            std::vector<std::string> parts = DescTemplate::SplitParts(inner);
            EXPECT_EQ(parts.size(), 4u) << id << ": {" << inner << "}";
            for (const std::string& part : parts)
                EXPECT_NO_THROW(DescTemplate::ParseNumber(part)) << id << ": {" << inner << "}";
        }
        // A brace left in the formatted text means a placeholder was not replaced and would reach
        // the player as raw markup.
        for (int level = 1; level <= 4; ++level)
            EXPECT_EQ(skill->FormatDesc(level).find('{'), std::string::npos) << id << " at level " << level;
    }
}

namespace {

// How a script uses one description number, and so what the number must be at every level.
enum class Use {
    Amount,       // damage or heal, truncated to a whole number: at least 1
    Count,        // stacks given, truncated: a whole number of at least 1
    Stacks,       // stacks that may be 0 (the buff is then left out): a whole number
    Seconds,      // a duration or window in seconds: above 0
    WholeSeconds, // a duration truncated to whole seconds: at least 1
    Percent,      // a chance or share in percent: above 0, at most 100
    Level,        // a follow-up card level: 1 to 4
};

struct NumberUse {
    const char* skill;
    // Zero-based position among the numbers GetValues returns for the skill. A skill may appear
    // with index 1 alone, as 禁忌力量 does, and its number 0 is then not checked by this table.
    int index;
    Use use;
};

// What the timeline, buff and bullet scripts read from each skill's description.
const NumberUse kNumberUses[] = {
    {"劈砍", 0, Use::Amount},       {"三连斩", 0, Use::Amount},     {"蓄势猛冲", 0, Use::Amount},
    {"拔刀斩", 0, Use::Amount},     {"基础群攻", 0, Use::Amount},   {"燕返", 0, Use::Amount},
    {"鬼斩", 0, Use::Amount},       {"鬼斩", 1, Use::Amount},       {"佯攻", 0, Use::Amount},
    {"佯攻", 1, Use::Level},        {"舍身", 0, Use::Amount},       {"舍身", 1, Use::Percent},
    {"舍身", 2, Use::Percent},      {"卸甲", 0, Use::Percent},      {"苦无", 0, Use::Amount},
    {"吹矢", 0, Use::Amount},       {"半月斩", 0, Use::Amount},     {"飞针", 0, Use::Amount},
    {"飞针", 1, Use::Stacks},       {"飞针", 2, Use::Stacks},       {"手里剑", 0, Use::Amount},
    {"手里剑", 1, Use::Stacks},     {"手里剑", 2, Use::Stacks},     {"招架", 0, Use::Seconds},
    {"招架", 1, Use::Amount},       {"格挡", 0, Use::Seconds},      {"格挡", 1, Use::Amount},
    {"盾甲", 0, Use::Seconds},      {"识破", 0, Use::WholeSeconds}, {"翻滚", 0, Use::Seconds},
    {"禁忌力量", 1, Use::Count},    {"坚毅", 0, Use::Count},        {"仁义", 0, Use::Count},
    {"仁义", 1, Use::Stacks},       {"鬼神之力", 0, Use::Count},    {"鬼神之力", 1, Use::Stacks},
    {"强力丸", 0, Use::Count},      {"紧急包扎", 0, Use::Amount},   {"养颜丹", 0, Use::Amount},
    {"基础治疗", 0, Use::Amount},   {"补气散", 0, Use::Amount},     {"补气散", 1, Use::Stacks},
    {"补气散", 2, Use::Stacks},     {"凝神露", 1, Use::WholeSeconds}, {"壮骨酒", 0, Use::Count},
    {"壮骨酒", 1, Use::WholeSeconds}, {"洗髓膏", 0, Use::Count},    {"洗髓膏", 1, Use::Amount},
};

// The comparison is exact: 2.0 is whole, 2.5 and 2.999 are not. Negative whole numbers pass too,
// so callers add their own lower bound.
bool Whole(float value) { return std::floor(value) == value; }

bool Fits(Use use, float value) {
    switch (use) {
    case Use::Amount: return std::trunc(value) >= 1;
    case Use::Count: return Whole(value) && value >= 1;
    case Use::Stacks: return Whole(value) && value >= 0;
    case Use::Seconds: return value > 0;
    case Use::WholeSeconds: return std::trunc(value) >= 1;
    case Use::Percent: return value > 0 && value <= 100;
    case Use::Level: return Whole(value) && value >= 1 && value <= 4;
    }
    // Reached for a kind that has no case above, so a new Use fails its rows until its rule is
    // written.
    return false;
}

} // namespace

TEST_F(ShippedContent, DescriptionsHoldTheNumbersTheScriptsRead) {
    for (const NumberUse& use : kNumberUses) {
        const Config::SkillAsset* skill = ConfigManager::GetSkill(use.skill);
        ASSERT_NE(skill, nullptr) << use.skill;
        // The numbers change with the level, so a value that fits at level 4 may still truncate to
        // 0 at level 1.
        for (int level = 1; level <= 4; ++level) {
            std::vector<float> values = skill->GetValues(level);
            // Stops the test before the indexing below could run past the end of the values.
            ASSERT_LT(use.index, int(values.size())) << use.skill << " has no number " << use.index;
            EXPECT_TRUE(Fits(use.use, values[size_t(use.index)]))
                << use.skill << " number " << use.index << " at level " << level << " is " << values[size_t(use.index)];
        }
    }
    // The quadruple chance is tested first, so it must sit below the double chance or doubling never happens.
    const Config::SkillAsset* sacrifice = ConfigManager::GetSkill("舍身");
    // The table checks each chance by itself, so the order between the two needs this extra test.
    // The comparison is strict, so equal chances fail as well.
    for (int level = 1; level <= 4; ++level) EXPECT_LT(sacrifice->GetExtra(level, 2), sacrifice->GetExtra(level, 1));
}

TEST_F(ShippedContent, FightersLearnRealSkillsAndCarryRealBuffs) {
    std::vector<MonsterAsset*> fighters = LoadFolder<MonsterAsset>("Config/角色");
    // Guards against a wrong folder or a partial load, either of which would let the loop pass on
    // few or no fighters.
    ASSERT_GE(fighters.size(), 9u);
    for (const MonsterAsset* fighter : fighters) {
        SCOPED_TRACE(fighter->Name());
        for (const auto* list : {&fighter->skills, &fighter->skills2})
            for (const Config::SkillSturct& skill : *list) {
                // The name needs both a skill key and a loadable config; either one can be missing
                // without the other.
                EXPECT_TRUE(SkillKeys().count(skill.name)) << skill.name;
                EXPECT_NE(ConfigManager::GetSkill(skill.name), nullptr) << skill.name;
                EXPECT_GE(skill.level, 1);
                EXPECT_LE(skill.level, 4);
            }
        // HUD entries are buff keys too, so they go through the same check as the three buff
        // lists.
        for (const auto* list : {&fighter->buffs, &fighter->buffs2, &fighter->onceBuffs, &fighter->Huds})
            for (const std::string& buff : *list) EXPECT_TRUE(IsBuffKey(buff)) << buff;

        // On two bools != is an exclusive or: it fails when both are true and when neither is.
        EXPECT_NE(fighter->Is主角(), fighter->Is怪物()) << "a fighter belongs to exactly one side";
        EXPECT_EQ(fighter->side, fighter->Is主角() ? 0 : 1);
        EXPECT_NE(fighter->Is身躯(), fighter->Is肢体()) << "a fighter is either a body or a limb";
        EXPECT_GT(fighter->prop.hp, 0);
        EXPECT_GT(fighter->prop.bodyRadius, 0.0f) << "group attacks skip a fighter without a body radius";
        EXPECT_GT(fighter->prop.hitRadius, 0.0f) << "bullets never hit a fighter without a hit radius";
        EXPECT_FALSE(fighter->viewTemplate.empty());
    }
}

TEST_F(ShippedContent, BodiesRegainPowerAndLimbsCanFight) {
    // any_of is false for an empty list, so a body with no buffs fails the first-phase check. The
    // second phase has to allow an empty list explicitly.
    auto hasPowerBuff = [](const std::vector<std::string>& buffs) {
        return std::any_of(buffs.begin(), buffs.end(), [](const std::string& id) { return GivesPower(id); });
    };
    for (const MonsterAsset* fighter : LoadFolder<MonsterAsset>("Config/角色")) {
        SCOPED_TRACE(fighter->Name());
        if (fighter->Is身躯()) {
            // The body's power is the pool of its whole side.
            EXPECT_GT(fighter->prop.power, 0);
            EXPECT_TRUE(hasPowerBuff(fighter->buffs));
            // A second phase replaces every buff, so it must bring its own power ticks.
            EXPECT_TRUE(fighter->buffs2.empty() || hasPowerBuff(fighter->buffs2));
            // Fails when AI and skills are both present; a body may still have one of the two.
            EXPECT_FALSE(fighter->hasAi && !fighter->skills.empty()) << "bodies never cast";
            // Bodies are finished here, so the checks below apply to limbs.
            continue;
        }
        EXPECT_NE(fighter->HasTag("左手"), fighter->HasTag("右手")) << "a limb is the left or the right hand";
        EXPECT_TRUE(Contains(fighter->buffs, "自动格挡"));
        // Replacing a limb's buffs without their removal hooks could strand a running cast bar.
        EXPECT_TRUE(fighter->buffs2.empty());
        EXPECT_EQ(fighter->InitPower, 0) << "a limb's own power is never spent";
        if (fighter->Is怪物()) {
            EXPECT_TRUE(fighter->hasAi);
            EXPECT_FALSE(fighter->skills.empty());
            EXPECT_GT(fighter->attackRange.x, 0.0f);
            // The range runs from x to y and may shrink to a single distance, but not be reversed.
            EXPECT_LE(fighter->attackRange.x, fighter->attackRange.y);
        }
    }
}

TEST_F(ShippedContent, EveryLevelIsACompleteBattle) {
    Config::LevelListConfig* levels = LevelList();
    ASSERT_NE(levels, nullptr);
    ASSERT_GE(levels->list.size(), 7u);
    // Starting from 0 means the first level needs enemies with some health too.
    int previousEnemyHp = 0;
    for (int index = 0; index < int(levels->list.size()); ++index) {
        SCOPED_TRACE("level " + std::to_string(index));
        const Config::LevelCfg& level = levels->list[size_t(index)];
        EXPECT_FALSE(level.title.empty());
        EXPECT_FALSE(level.name.empty());
        EXPECT_NE(level.dropGroup.Get(), nullptr);

        // Names and roles start afresh for each level, so a fighter may appear in several levels
        // but not twice in one.
        std::set<std::string> names;
        std::map<std::string, int> roles;
        int enemyHp = 0;
        for (const auto* side : {&level.actors, &level.enemys})
            for (const Engine::Ref<MonsterAsset>& ref : *side) {
                const MonsterAsset* fighter = ref.Get();
                ASSERT_NE(fighter, nullptr);
                EXPECT_TRUE(names.insert(fighter->Name()).second) << "fighters are registered by name: " << fighter->Name();
                // The list being walked is recognised by its address, so a fighter listed on the
                // wrong side fails in either direction.
                EXPECT_EQ(fighter->Is主角(), side == &level.actors) << fighter->Name();
                // Joins side, body and hand into one key: an enemy body gives 怪物身躯, the player's
                // left limb 主角左手. A limb tagged with both hands would give a key ending in 左手右手,
                // which none of the counts below accept.
                std::string role = std::string(fighter->Is主角() ? "主角" : "怪物") + (fighter->Is身躯() ? "身躯" : "") +
                                   (fighter->HasTag("左手") ? "左手" : "") + (fighter->HasTag("右手") ? "右手" : "");
                ++roles[role];
                if (fighter->Is怪物()) enemyHp += fighter->prop.hp;
            }
        // operator[] yields 0 for a role that was not seen, so a missing fighter fails just as a
        // duplicate does.
        EXPECT_EQ(roles["主角身躯"], 1);
        EXPECT_EQ(roles["主角左手"], 1);
        EXPECT_EQ(roles["主角右手"], 1);
        EXPECT_EQ(roles["怪物身躯"], 1);
        // The player side needs one of each hand, but for the enemy one hand on either side is
        // enough.
        EXPECT_GE(roles["怪物左手"] + roles["怪物右手"], 1);
        EXPECT_GT(enemyHp, previousEnemyHp) << "each level is tougher than the one before";
        // The level page names the group after the first enemy, cut at "-"; single-target hits aim at it too.
        ASSERT_FALSE(level.enemys.empty());
        const MonsterAsset* leader = level.enemys.front().Get();
        EXPECT_TRUE(leader->Is身躯()) << leader->Name();
        // With leader A, the names A and A-1 both reduce to A. Without a dash find returns npos
        // and substr keeps the full name. The leader is in the list as well, so its own name must
        // contain no dash.
        for (const Engine::Ref<MonsterAsset>& enemy : level.enemys)
            EXPECT_EQ(enemy->Name().substr(0, enemy->Name().find('-')), leader->Name()) << enemy->Name();
        previousEnemyHp = enemyHp;
    }
}

TEST_F(ShippedContent, BossLevelsChangePhaseAndTheTutorialHasItsGuides) {
    Config::LevelListConfig* levels = LevelList();
    ASSERT_NE(levels, nullptr);
    // Collecting into a set means the count below is of distinct levels, so a repeated index
    // cannot make up the number.
    std::set<int> bosses(levels->bossLevel.begin(), levels->bossLevel.end());
    EXPECT_EQ(bosses.size(), 3u);
    EXPECT_EQ(bosses.count(0), 0u) << "the tutorial is no boss";
    for (int index : bosses) {
        SCOPED_TRACE("boss level " + std::to_string(index));
        // Confirms that the index names a real level before its enemies are read.
        ASSERT_NE(levels->GetCfg(index), nullptr);
        for (const Engine::Ref<MonsterAsset>& enemy : levels->GetEnemys(index)) {
            if (enemy->Is身躯()) {
                // Both bounds are strict, so a ratio of exactly 0 or 1 fails.
                EXPECT_GT(enemy->changeRatio, 0.0f);
                EXPECT_LT(enemy->changeRatio, 1.0f);
                EXPECT_FALSE(enemy->changeText.empty());
            } else {
                // A limb has no ratio of its own checked here; what it must bring to the second
                // phase is a skill list.
                EXPECT_FALSE(enemy->skills2.empty()) << enemy->Name();
            }
        }
    }
    // The tutorial steps point at the guide widgets of the body and of its left hand.
    for (int index = 0; index < int(levels->list.size()); ++index)
        for (const Engine::Ref<MonsterAsset>& actor : levels->GetActors(index)) {
            bool guided = actor->Is身躯() || actor->HasTag("左手");
            // Checks presence and absence together. In level 0 the body and left hand need 引导 and
            // the right hand must not have it; from level 1 on no actor may. A guided actor of the
            // tutorial therefore cannot be reused as the same asset in a later level.
            EXPECT_EQ(Contains(actor->Huds, "引导"), index == 0 && guided) << actor->Name() << " in level " << index;
        }
}

TEST_F(ShippedContent, DropsGiveOnlyThingsThatExist) {
    std::vector<Config::DropGroupAsset*> groups = LoadFolder<Config::DropGroupAsset>("Config/掉落");
    ASSERT_FALSE(groups.empty());
    for (const Config::DropGroupAsset* group : groups) {
        SCOPED_TRACE(group->Name());
        for (const Config::DropItem& row : group->items) {
            EXPECT_GE(row.ratio, 0.0f);
            EXPECT_LE(row.ratio, 1.0f);
            // The type decides how id and level are read, so each kind has its own rule.
            switch (row.type) {
            case Config::DropType::技能: EXPECT_TRUE(Contains(ConfigManager::Cards(), row.id)) << row.id; break;
            case Config::DropType::装备:
                // The literal All is accepted in place of the id of one item.
                EXPECT_TRUE(row.id == "All" || ConfigManager::GetEquip(row.id) != nullptr) << row.id;
                break;
            // For money, level just has to be positive, without the upper limit of 4 that cards
            // and equipment have.
            case Config::DropType::钱币: EXPECT_GT(row.level, 0); break;
            default: ADD_FAILURE() << "rows of this kind credit nothing: " << row.id; break;
            }
            if (row.type == Config::DropType::技能 || row.type == Config::DropType::装备) {
                EXPECT_GE(row.level, 1) << row.id;
                EXPECT_LE(row.level, 4) << row.id;
            }
        }
    }
    // Every group belongs to a level, so none is authored and then forgotten.
    std::set<const Config::DropGroupAsset*> used;
    for (const Config::LevelCfg& level : LevelList()->list) used.insert(level.dropGroup.Get());
    for (const Config::DropGroupAsset* group : groups) EXPECT_TRUE(used.count(group)) << group->Name();
}

TEST_F(ShippedContent, EveryCardCanBeOwned) {
    // Gathers ids from two sources: the card library and the drop tables. A drop row with ratio 0
    // does not count, because it gives no chance of getting the card.
    std::set<std::string> reachable;
    for (const Data::CardInfoPtr& card : Manager::DataManager::Libs()) reachable.insert(card->id);
    for (const Config::DropGroupAsset* group : LoadFolder<Config::DropGroupAsset>("Config/掉落"))
        for (const Config::DropItem& row : group->items)
            if (row.type == Config::DropType::技能 && row.ratio > 0) reachable.insert(row.id);
    for (const std::string& card : ConfigManager::Cards()) EXPECT_TRUE(reachable.count(card)) << card;
}

TEST_F(ShippedContent, EquipmentFillsEverySlotAndCompletesItsSets) {
    std::vector<const Config::EquipCfg*> equips = ConfigManager::GetAllEquip();
    ASSERT_GE(equips.size(), 10u);
    std::map<int, int> perSlot;
    // Slots are kept as a set and pieces as a plain count. Two pieces of a set in the same slot
    // give 2 pieces but 1 slot, which is how pieces that cannot be worn together are caught.
    std::map<std::string, std::set<int>> setSlots;
    std::map<std::string, int> setPieces;
    for (const Config::EquipCfg* equip : equips) {
        SCOPED_TRACE(equip->name);
        // Compares addresses, so looking up the name must lead back to this very item and not to
        // another one sharing its name.
        EXPECT_EQ(ConfigManager::GetEquip(equip->name), equip) << "the id is the asset's name";
        ++perSlot[int(equip->slot)];
        for (const Config::SkillSturct& skill : equip->skills) EXPECT_TRUE(SkillKeys().count(skill.name)) << skill.name;
        for (const std::string& buff : equip->buffs) {
            EXPECT_TRUE(IsBuffKey(buff)) << buff;
            // Buffs that are not multi-piece sets need no matching pieces, so they are left out of
            // the tally.
            if (IsMultiPieceSet(buff)) {
                setSlots[buff].insert(int(equip->slot));
                ++setPieces[buff];
            }
        }
        for (const Config::TagProp& bonus : equip->tagProps)
            EXPECT_TRUE(bonus.tag == "身躯" || bonus.tag == "肢体") << "no fighter shows a bonus for " << bonus.tag;
        EXPECT_FALSE(equip->desc.empty());
    }
    for (int slot = 1; slot <= 5; ++slot) EXPECT_GT(perSlot[slot], 0) << "slot " << slot;
    // The loop above reads with operator[], which adds missing slots with a count of 0. Slots 1 to
    // 5 are therefore present by now, and a larger size means an item used some other number.
    EXPECT_EQ(perSlot.size(), 5u) << "an item names a slot outside 1..5";
    // A set acts at full stacks, one per worn piece, so it needs that many pieces in as many slots.
    for (const auto& [set, slots] : setSlots) {
        EXPECT_EQ(setPieces[set], SetPieces(set)) << set;
        EXPECT_EQ(int(slots.size()), SetPieces(set)) << set;
    }

    const Config::EquipLevelConfig* table = Manager::DataManager::equipLevelConfig();
    ASSERT_NE(table, nullptr);
    ASSERT_GE(table->ratio.size(), 4u);
    // Four levels have three upgrades between them, so cost needs one entry fewer than ratio and
    // price.
    ASSERT_GE(table->cost.size(), 3u);
    ASSERT_GE(table->price.size(), 4u);
    // Starts at 1 so that level - 1 stays valid for an unsigned index. Ratio and price must rise
    // strictly from level to level, while a cost just has to be positive.
    for (size_t level = 1; level < 4; ++level) {
        EXPECT_GT(table->ratio[level], table->ratio[level - 1]);
        EXPECT_GT(table->price[level], table->price[level - 1]);
        EXPECT_GT(table->cost[level - 1], 0);
    }
}

// The popup labels a body bonus 气血 and a limb bonus 架势: both name the wearer's health, so a bonus
// record holds its health and nothing else, and every line the popup prints is that health, scaled.
TEST_F(ShippedContent, EveryEquipmentPopupLineIsTheHealthBonusItsConfigMeans) {
    const Config::EquipLevelConfig* table = Manager::DataManager::equipLevelConfig();
    ASSERT_NE(table, nullptr);
    for (const Config::EquipCfg* equip : ConfigManager::GetAllEquip()) {
        SCOPED_TRACE(equip->name);
        EXPECT_FALSE(equip->tagProps.empty()) << "an item without a bonus";
        for (const Config::TagProp& bonus : equip->tagProps) {
            // Builds the one record that is allowed, with the item's health and ground movement
            // and the rest left at defaults. Comparing whole records then catches a stray value in
            // any compared field without naming each field.
            Battle::ChaProperty onlyHealth;
            onlyHealth.hp = bonus.prop.hp;
            onlyHealth.moveType = Battle::MoveType::ground;
            EXPECT_EQ(bonus.prop, onlyHealth) << bonus.tag << ": a field besides hp is not 0";
            EXPECT_GT(bonus.prop.hp, 0) << bonus.tag;
        }
        for (int level = 1; level <= 4; ++level) {
            std::vector<std::string> expected;
            for (const Config::TagProp& bonus : equip->tagProps) {
                // Health is read from the scaled record instead of being multiplied here, so
                // rounding follows the property's own operator.
                const int hp = (bonus.prop * Manager::DataManager::GetEqipPropRatio(level)).hp;
                // A bonus that scales down to 0 gets no line. A 身躯 bonus scaled to 30 reads 气血 30,
                // and the same bonus on a limb reads 架势 30.
                if (hp > 0) expected.push_back((bonus.tag == "身躯" ? "气血 " : "架势 ") + std::to_string(hp));
            }
            // Vectors compare in order, so the popup must list its lines in the order of tagProps.
            EXPECT_EQ(Data::EquipData(equip->name, level).FormatPropList(), expected) << "level " << level;
        }
    }
}

TEST_F(ShippedContent, TheBuffGlossaryExplainsRealBuffsOnce) {
    auto* glossary = ConfigManager::Get<Config::BuffListAsset>("Buff说明", "Config/");
    ASSERT_NE(glossary, nullptr);
    // An empty glossary would let the loop below pass without checking an entry.
    ASSERT_FALSE(glossary->list.empty());
    std::set<std::string> seen;
    for (const Config::BuffInfo& info : glossary->list) {
        EXPECT_TRUE(IsBuffKey(info.id)) << info.id;
        // insert reports false in second when the id is already there, which marks the repeated
        // entry.
        EXPECT_TRUE(seen.insert(info.id).second) << "explained twice: " << info.id;
        EXPECT_FALSE(info.desc.empty()) << info.id;
    }
}
