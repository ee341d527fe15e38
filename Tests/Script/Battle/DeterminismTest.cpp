/*
 * Plays the same scripted battle several times and compares the full traces as text. RunBattle
 * rebuilds the fixture, seeds the random generators, sets up the board and then mixes casts, hits
 * on random enemies and counter hits over 120 frames. Equal seeds must give equal traces, and
 * another seed must give a different one.
 */
#include "Tests/Script/Battle/BattleFixture.h"

using namespace BattleTest;

namespace {

// Everything a run shows: hook calls, numbers, fighters' health and places.
std::vector<std::string> Trace(ChaState* const* fighters, int count, PopTextManager& pops) {
    std::vector<std::string> trace = EventLog();
    for (const auto& label : pops.labels)
        trace.push_back(label.text + "@" + std::to_string(label.position.x) + "," + std::to_string(label.position.y));
    // std::to_string writes six decimals, so differences in position smaller than that do not show
    // in the trace.
    for (int i = 0; i < count; ++i)
        trace.push_back(fighters[i]->Name() + ":" + std::to_string(fighters[i]->resource->hp) + ":" +
                        std::to_string(fighters[i]->GetTransform().LocalPosition().y));
    return trace;
}

} // namespace

class DeterminismTest : public BattleFixture {
protected:
    std::vector<std::string> RunBattle(std::uint32_t seed) {
        // The test framework has already called SetUp, so the pair here swaps that state for a
        // fresh one, and the first run starts like the later ones. The framework's closing
        // TearDown then matches the last SetUp.
        TearDown();
        SetUp();
        // Both generators are seeded before the board is built, so random draws made while
        // building are repeatable too.
        Engine::SeedAll(seed);
        GameUtility::GameState::random().Seed(seed);
        BuildBoard();
        BuffModel counter = PlainBuff("反击", 1);
        counter.onBeHurt = [](const BuffObjRef& buff, DamageInfoRef& damage, ChaState* attacker) {
            EventLog().push_back("hurt:" + buff->carrier->Name() + "<-" + (attacker ? attacker->Name() : "?"));
            if (attacker && !damage->HasTag(DamageInfoTag::reflectDamage))
                SceneVariants::CreateDamage(buff->carrier, Obj(attacker), Damage(1), DamageEffect(), 0.0f, 0.0f,
                                            {DamageInfoTag::reflectDamage});
        };
        claw->AddBuff(AddBuffInfo(counter, Obj(claw), Obj(claw), 1, 1.0f, true, true));
        const SkillObjRef slash = Learn(left, "劈砍");
        for (int frame = 0; frame < 120; ++frame) {
            // Gives six cast attempts, at frames 0, 20 and so on to 100; refusals go into the
            // trace as well.
            if (frame % 20 == 0) {
                bool success = false;
                left->Cast技能条(slash, success);
                EventLog().push_back(success ? "cast" : "refused");
            }
            // Gives 18 hits, at frames 0 to 119. Odd frames such as 7 and 21 are sure crits, even
            // ones are not.
            if (frame % 7 == 0) {
                ChaState* target = SceneVariants::GetRandomEnemy("left");
                if (target)
                    SceneVariants::CreateDamage(Obj(left), Obj(target), Damage(3), DamageEffect(), 0.0f,
                                                frame % 2 ? 1.0f : 0.0f, {DamageInfoTag::directDamage});
            }
            RunFrames(1);
        }
        // Collected after BuildBoard, because each run builds its fighters anew.
        ChaState* fighters[] = {player, left, right, boss, claw};
        return Trace(fighters, 5, pops());
    }
};

TEST_F(DeterminismTest, TheSameSeedGivesTheSameBattle) {
    const auto first = RunBattle(42);
    const auto second = RunBattle(42);
    EXPECT_GT(first.size(), 20u);
    EXPECT_EQ(first, second);
    const auto other = RunBattle(43);
    EXPECT_NE(first, other) << "the seed reaches the random picks";
}
