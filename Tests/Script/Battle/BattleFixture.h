/*
 * Builds a small, repeatable battle on the headless engine for the battle tests to act on. SetUp
 * resets the engine, fixes the random seeds, swaps the design rows for in-code ones and creates
 * the manager objects; a test then calls BuildBoard for the fighters and drives time with Step or
 * RunFrames. Hooks and timeline events write to one shared EventLog, which is how tests see what
 * ran and in which order. Rows, configs and skill assets are owned by the fixture, while the
 * engine and the config dictionary are handed pointers to them, so TearDown has to undo the
 * registrations before the fixture is destroyed.
 */
#pragma once
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <string>
#include <vector>
#include "Script/Battle/Buff/BuffModel.h"
#include "Script/Battle/ChaState.h"
#include "Script/Battle/Core/BattleAudio.h"
#include "Script/Battle/Core/DesignRows.h"
#include "Script/Battle/Managers/ActorManager.h"
#include "Script/Battle/Managers/AoeManager.h"
#include "Script/Battle/Managers/BulletManager.h"
#include "Script/Battle/Managers/DamageManager.h"
#include "Script/Battle/Managers/GameManager.h"
#include "Script/Battle/Managers/MobSpawnManager.h"
#include "Script/Battle/Managers/TimelineManager.h"
#include "Script/Battle/SceneVariants.h"
#include "Script/Battle/Skill/SkillModel.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Instantiate.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Scheduler.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/World.h"
#include "Engine/Resources/Resources.h"
#include "Engine/Tween/TweenManager.h"
#include "Script/Core/GameState.h"
#include "Script/Data/ConfigManager.h"
#include "Script/Data/MonsterAsset.h"
#include "Script/Data/SkillAsset.h"
#include "Script/UI/Battle/EndPanel.h"
#include "Script/UI/Battle/PopTextManager.h"
#include "Script/UI/Battle/QTEPanel.h"
#include "Script/UI/UILayer.h"
#include "Engine/UI/RectTransform.h"
#include "Tests/Script/HeadlessEngine.h"

namespace BattleTest {

using namespace Battle;

// What the fixture's hooks and events saw, in order.
inline std::vector<std::string>& EventLog() {
    // A static inside an inline function is a single object for the whole program, so entries
    // survive from one test to the next until SetUp clears them.
    static std::vector<std::string> log;
    return log;
}

inline TimelineEvent LogEvent(const std::string& label) {
    // The label is captured by value, so the event stays valid after the caller's string is gone.
    return [label](const TimelineObjRef&, const Params&) { EventLog().push_back(label); };
}

// Passes null for the hooks, so a test sets just the ones it wants to observe on the returned
// model.
inline BuffModel PlainBuff(const std::string& id, int maxStack, int priority = 0, float tickTime = 0.0f,
                           ChaControlState stateMod = ChaControlState::origin) {
    BuffModel model("", "", {}, priority, maxStack, tickTime, "", nullptr, "", nullptr, "", nullptr, "", nullptr, "",
                    nullptr, "", nullptr, "", nullptr, "", nullptr, stateMod);
    model.id = id;
    model.name = id;
    return model;
}

// A null fighter becomes an empty reference, which is how tests ask for a buff or bullet without a
// caster.
inline ObjectRef Obj(ChaState* cs) { return cs ? cs->Self() : ObjectRef(); }

// A small battle on the engine: a player body with two hands and an enemy body with a limb, on real
// fixed steps; templates come from the battle fixtures.
class BattleFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ResetEngine();
        Engine::Resources::SetRoot(std::string(CARDGAME_FIXTURES) + "/Battle/Resources");
        Engine::Application::SetHeadless(true, Engine::Time::kFixedDeltaTime);
        Engine::Application::SetTweenHook([](float delta) { Engine::TweenManager::Update(delta); });
        // Both generators get a fixed seed, so random choices repeat from run to run.
        Engine::SeedAll(7);
        GameUtility::GameState::random().Seed(7);
        EventLog().clear();
        EndPanel::Shown().clear();
        QTEPanel::Offers().clear();
        BattleAudio::Played().clear();
        // The fixture board has no sound content: sounds are only recorded.
        BattleAudio::Sink() = nullptr;
        SceneVariants::Pause(false);
        // Has to be read before InstallRows replaces the current source, or TearDown would have
        // nothing to put back.
        _previousRows = DesignRows::Current();
        InstallRows();
        BuildScene();
        AddSkillConfig("劈砍", {3, 4, 5}, {0.1f}, {1, 3}, {0, 0});
        AddSkillConfig("吹矢", {1}, {0.04f}, {0, 0}, {0, 0});
        AddSkillConfig("追击", {2}, {0.0f}, {0, 0}, {0, 0});
        AddSkillConfig("疾风", {1}, {0.1f}, {0, 0}, {0, 0}).canCancelSkill = true;
    }

    // The config dictionary and the row source outlive this object. The dictionary entries point
    // at assets that die with the fixture, and the installed lookups capture the fixture itself,
    // so both are taken out here while they are still valid.
    void TearDown() override {
        ResetEngine();
        for (const auto& id : _skillIds) Manager::ConfigManager::configDict().erase(id);
        DesignRows::Install(_previousRows);
        SceneVariants::Pause(false);
        BattleAudio::Sink() = &BattleAudio::PlayThroughAudioManager;
    }

    // Runs at both ends of a test, so neither state left by an earlier test nor state from this
    // one carries over.
    static void ResetEngine() {
        Engine::TweenManager::Reset();
        GameTest::StopHeadlessEngine();
        Engine::Time::Reset();
    }

    // The battle scene's "GameManager" and "Canvas" objects; the facade wires itself when the
    // game manager wakes.
    void BuildScene() {
        canvas = Engine::GameObject::Create("Canvas");
        canvas->AddComponent<PopTextManager>();
        camera = Engine::GameObject::Create("Main Camera");
        managers = Engine::GameObject::Create("GameManager");
        actorManager = managers->AddComponent<ActorManager>().Get();
        managers->AddComponent<TimelineManager>();
        managers->AddComponent<DamageManager>();
        managers->AddComponent<BulletManager>();
        managers->AddComponent<AoeManager>();
        managers->AddComponent<MobSpawnManager>();
        // Added after the other managers, so they are already on the object when the game manager
        // arrives and the facade is wired.
        managers->AddComponent<GameManager>()->camera = camera;
    }

    // The battle scene's tip layer, on which prompts and the end panel open (from the fixture's
    // bare templates).
    Engine::Ref<Manager::UILayer> AddTipLayer() {
        // The layer table is static and may still hold an entry from an earlier test. Erasing a
        // missing key does nothing.
        Manager::UILayer::layers().erase("TipLayer");
        return Engine::GameObject::CreateWith<Engine::RectTransform>("TipLayer")->AddComponent<Manager::UILayer>();
    }

    // These three accessors dereference what the facade holds, so they may be used only after
    // BuildScene has run.
    TimelineManager& runner() { return *SceneVariants::timelineManager; }
    GameManager& game() { return *SceneVariants::gameManager; }
    PopTextManager& pops() { return *SceneVariants::popTextManager; }

    // Registers a skill config under its id and returns it for further changes, as SetUp does to
    // set canCancelSkill on one skill. The id is also noted in _skillIds so that TearDown can
    // erase the entry.
    Config::SkillAsset& AddSkillConfig(const std::string& id, std::vector<int> cost, std::vector<float> time,
                                       glm::ivec2 costAdd, glm::ivec2 timeAdd) {
        auto asset = std::make_unique<Config::SkillAsset>();
        asset->SetName(id);
        asset->id = id;
        asset->cost = std::move(cost);
        asset->time = std::move(time);
        asset->useCostAdd = Config::Vector2Int{costAdd.x, costAdd.y};
        asset->useTimeAdd = Config::Vector2Int{timeAdd.x, timeAdd.y};
        asset->SetDesc("造成{10/15/20/25}点伤害，持续{2/3/4/5}秒");
        // Taken before the pointer is moved away. Moving a unique_ptr leaves the asset at its
        // address, so this reference and the dictionary entry stay valid even when _skillAssets
        // grows.
        Config::SkillAsset& ref = *asset;
        Manager::ConfigManager::configDict()[id] = Engine::Ref<GameUtility::AssetBase>(asset.get());
        _skillIds.push_back(id);
        _skillAssets.push_back(std::move(asset));
        return ref;
    }

    void InstallRows() {
        buffRows["自动格挡"] = PlainBuff("自动格挡", 5, 1);
        buffRows["技能条"] = PlainBuff("技能条", 1, 2);
        buffRows["治疗"] = PlainBuff("治疗", 3);
        buffRows["复活"] = PlainBuff("复活", 1);
        buffRows["眩晕"] = PlainBuff("眩晕", 1, 0, 0.0f, ChaControlState::stun);
        // The labels carry the node's time, so the log tells which node ran: this timeline is
        // expected to write its @0 entry before its @0.1 entry.
        timelineRows["劈砍"] = TimelineModel("劈砍", {TimelineNode(0.0f, LogEvent("劈砍@0"), nullptr),
                                                      TimelineNode(0.1f, LogEvent("劈砍@0.1"), nullptr)},
                                             0.2f, TimelineGoTo::Null);
        timelineRows["吹矢"] = TimelineModel("吹矢", {TimelineNode(0.0f, LogEvent("吹矢@0"), nullptr)}, 0.1f, TimelineGoTo::Null);
        timelineRows["追击"] = TimelineModel("追击", {TimelineNode(0.0f, LogEvent("追击@0"), nullptr)}, 0.1f, TimelineGoTo::Null);
        timelineRows["疾风"] = TimelineModel("疾风", {TimelineNode(0.0f, LogEvent("疾风@0"), nullptr)}, 0.1f, TimelineGoTo::Null);
        // Gives each timeline a skill with the same id, so the timeline rows have to be filled in
        // first.
        for (const auto& [id, row] : timelineRows) skillRows[id] = SkillModel(id, row);
        animRows["Actor"] = std::make_shared<const std::map<std::string, AnimInfo>>(std::map<std::string, AnimInfo>{
            {"Hurt", AnimInfo("Hurt", {{SingleAnimInfo("hurt", 0.3f), 1}}, 0)},
            {"Fire", AnimInfo("Fire", {{SingleAnimInfo("fire", 0.5f), 1}}, 3)}});
        DesignRows::Source source;
        // The lookups search the fixture's maps when called, so a row that a test adds after SetUp
        // is found too. They hand out pointers into the maps; std::map keeps those valid while
        // other rows are inserted.
        source.buff = [this](const std::string& id) { return Find(buffRows, id); };
        source.skill = [this](const std::string& id) { return Find(skillRows, id); };
        source.timeline = [this](const std::string& id) { return Find(timelineRows, id); };
        source.animSet = [this](const std::string& id) { return Find(animRows, id); };
        DesignRows::Install(source);
    }

    // A fighter standing on the board and registered, made from the carrier template with a config in code.
    ChaState* AddFighter(const std::string& name, std::vector<std::string> tags, int side, int hp, int power = 20) {
        auto config = std::make_unique<Config::MonsterAsset>();
        config->SetName(name);
        config->side = side;
        config->tags = std::move(tags);
        config->prop = ChaProperty(0, hp, power);
        config->ReliveTime = 1.0f;
        config->icon = "icon";
        auto carrier = Engine::Resources::Load<Engine::GameObject>("Prefabs/Character/CharacterObj");
        ObjectRef object = Engine::Instantiate(*carrier);
        object->SetName(name);
        ChaState* cs = object->GetComponent<ChaState>().Get();
        cs->Init(actorManager->GenerateId(), config.get());
        auto look = Engine::Resources::Load<Engine::GameObject>("Prefabs/Character/card");
        cs->SetView(Engine::Instantiate(*look).Get(), animRows.at("Actor"));
        // The fighter gets a pointer to the config's own tag list, not to the parameter, which was
        // moved from above.
        cs->SetTags(&config->tags);
        cs->InitBaseProp(config->prop);
        actorManager->Register(cs);
        // Both tags are needed: the hands carry 主角 as well, but without 身躯 they must not replace
        // the main actor. The same holds for the enemy's limb below.
        if (cs->HasTag("身躯") && cs->HasTag("主角")) actorManager->SetMainActor(cs);
        if (cs->HasTag("身躯") && cs->HasTag("怪物")) actorManager->SetMainEnemy(cs);
        // Keeps the config alive for as long as the fixture. The move changes the owner but not
        // the address, so the pointers passed to Init and SetTags still hold.
        configs.push_back(std::move(config));
        return cs;
    }

    // The standard board: 主角 body with two hands, 怪物 body with one limb.
    void BuildBoard() {
        // Creation order matters to tests: bullets that reach several fighters are expected to hit
        // them in the order player, left, right, boss, claw.
        player = AddFighter("player", {"主角", "身躯"}, 0, 100, 20);
        left = AddFighter("left", {"主角", "肢体", "左手"}, 0, 30, 0);
        right = AddFighter("right", {"主角", "肢体", "右手"}, 0, 30, 0);
        boss = AddFighter("boss", {"怪物", "身躯"}, 1, 200, 20);
        claw = AddFighter("claw", {"怪物", "肢体", "右手"}, 1, 40, 0);
        player->ModResource(ChaResource(0, 10, 0));
        boss->ModResource(ChaResource(0, 10, 0));
    }

    SkillObjRef Learn(ChaState* cs, const std::string& id, int level = 1) {
        // An id without a row throws here instead of teaching an empty skill.
        cs->LearnSkill(skillRows.at(id), level);
        return cs->GetSkillById(id);
    }

    // One rendered frame that runs exactly one fixed step.
    void Step(int count = 1) {
        for (int i = 0; i < count; ++i) Engine::Application::RunFrame();
    }
    // Frames of a 60 Hz display.
    void RunFrames(int count) {
        // A frame of 1/60 s is shorter than a fixed step of 0.02 s, so some frames run no fixed
        // step: 6 frames make 0.1 s, the time of 5 steps. The old frame length is put back
        // afterwards because Step relies on one step per frame.
        Engine::Application::SetHeadless(true, 1.0f / 60.0f);
        for (int i = 0; i < count; ++i) Engine::Application::RunFrame();
        Engine::Application::SetHeadless(true, Engine::Time::kFixedDeltaTime);
    }

    // Returns -1 for a buff that is not carried, which keeps it apart from one that is still
    // carried with 0 stacks. With several casters it reads the first match only.
    int BuffStack(ChaState* cs, const std::string& id) {
        auto found = cs->GetBuffById(id);
        return found.empty() ? -1 : found.front()->stack;
    }

    ObjectRef managers;
    ObjectRef canvas;
    ObjectRef camera;
    ActorManager* actorManager = nullptr;
    std::map<std::string, BuffModel> buffRows;
    std::map<std::string, SkillModel> skillRows;
    std::map<std::string, TimelineModel> timelineRows;
    std::map<std::string, AnimTable> animRows;
    std::vector<std::unique_ptr<Config::MonsterAsset>> configs;
    // The fighter pointers stay null until BuildBoard is called; SetUp does not call it.
    ChaState* player = nullptr;
    ChaState* left = nullptr;
    ChaState* right = nullptr;
    ChaState* boss = nullptr;
    ChaState* claw = nullptr;

private:
    // Returns null for an unknown key and never inserts, unlike operator[] on the map.
    template <typename Map>
    static const typename Map::mapped_type* Find(const Map& rows, const std::string& key) {
        auto it = rows.find(key);
        return it == rows.end() ? nullptr : &it->second;
    }

    DesignRows::Source _previousRows;
    std::vector<std::string> _skillIds;
    std::vector<std::unique_ptr<Config::SkillAsset>> _skillAssets;
};

} // namespace BattleTest
