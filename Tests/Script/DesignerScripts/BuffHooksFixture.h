/*
 * Sets up the board for buff tests and supplies the helpers they share. SetUp puts the designed
 * buff table in front of the row source that is already installed, so battle code finds designed
 * rows first. Give adds a buff by the normal route, Record and Strike build damage records without
 * queueing them, and Teach registers a skill whose described numbers the buff hooks read.
 */
#pragma once
#include "Tests/Script/Battle/BattleFixture.h"
#include "Script/Battle/Records/DamageInfo.h"
#include "Script/DesignerScripts/Buff.h"
#include "Script/DesingerTables/Buff.h"
#include "Script/UI/Hud/Hud.h"

namespace BattleTest {

// The standard board with the designed buff rows; the fixture's own rows fill in what the table lacks.
class BuffHooksFixture : public BattleFixture {
protected:
    using Buff = DesignerScripts::Buff;

    void SetUp() override {
        BattleFixture::SetUp();
        BuildBoard();
        DesignRows::Source source = DesignRows::Current();
        // Copied before the member is replaced, and captured by value because the lambda outlives
        // SetUp. Calling source.buff from inside the new function would lead back to itself.
        auto fallback = source.buff;
        source.buff = [fallback](const std::string& id) -> const BuffModel* {
            if (const BuffModel* row = DesingerTables::Buff::data.Find(id)) return row;
            return fallback(id);
        };
        DesignRows::Install(source);
    }

    static const BuffModel& Row(const std::string& id) { return DesingerTables::Buff::data[id]; }

    // Gives cs the designed buff id through the ordinary add-buff path.
    BuffObjRef Give(ChaState* cs, const std::string& id, int stack = 1, ChaState* caster = nullptr,
                    ParamMap values = {}, Engine::Any param = {}) {
        const ObjectRef by = Obj(caster ? caster : cs);
        cs->AddBuff(AddBuffInfo(Row(id), by, Obj(cs), stack, 5.0f, true, true,
                                std::make_shared<ParamMap>(std::move(values)), std::move(param)));
        // Other casters may have put the same buff on this fighter, so the search is limited to
        // the caster used here. The result is null if the buff did not stay after being added.
        const std::vector<ObjectRef> filter{by};
        const auto found = cs->GetBuffById(Row(id).id, &filter);
        return found.empty() ? nullptr : found.front();
    }

    static DamageInfoRef Record(ChaState* from, ChaState* to, Damage damage, std::vector<DamageInfoTag> tags,
                                float crit = 0.0f) {
        return std::make_shared<DamageInfo>(Obj(from), Obj(to), damage, DamageEffect(), 0.0f, crit, std::move(tags));
    }
    // A direct, real strike that is critical by default; hooks that react to critical hits need
    // the rate lowered to be tested without one.
    static DamageInfoRef Strike(ChaState* from, ChaState* to, int physics, float crit = 1.0f) {
        return Record(from, to, Damage(physics), {DamageInfoTag::directDamage, DamageInfoTag::实招}, crit);
    }

    // What the queue holds for a fighter, in order.
    std::vector<DamageInfoRef> QueuedFor(ChaState* cs) const {
        std::vector<DamageInfoRef> found;
        for (const DamageInfoRef& info : SceneVariants::damageManager->damageInfos)
            if (info->defender == Obj(cs)) found.push_back(info);
        return found;
    }
    void ClearQueue() { SceneVariants::damageManager->damageInfos.clear(); }

    // Each bracket such as {2/3/4/5} lists one value per skill level, so level 1 reads 2. Calling
    // this again for an id gives it new numbers.
    Config::SkillAsset& Numbers(const std::string& id, const std::string& desc) {
        Config::SkillAsset& asset = AddSkillConfig(id, {1}, {0.1f}, {0, 0}, {0, 0});
        asset.SetDesc(desc);
        return asset;
    }
    // A learned skill with a config whose description carries the given numbers.
    SkillObjRef Teach(ChaState* cs, const std::string& id, const std::string& desc, int level = 1) {
        Numbers(id, desc);
        // Rows that exist already are kept. A new one gets a timeline that logs the id followed by
        // @0; the timeline is stored first because the skill row is built from it.
        if (!skillRows.count(id)) {
            timelineRows[id] = TimelineModel(id, {TimelineNode(0.0f, LogEvent(id + "@0"), nullptr)}, 0.1f, TimelineGoTo::Null);
            skillRows[id] = SkillModel(id, timelineRows[id]);
        }
        return Learn(cs, id, level);
    }
};

} // namespace BattleTest
