#include "Battle/Managers/ActorManager.h"
#include <algorithm>
#include "Battle/AI/SimpleAI.h"
#include "Battle/BattleScene.h"
#include "Battle/ChaState.h"
#include "Battle/Core/DesignRows.h"
#include "Battle/SceneVariants.h"
#include "Engine/Core/Log.h"
#include "Script/Core/GameState.h"
#include "Script/Data/DataManager.h"
#include "Script/Data/EquipConfig.h"
#include "Script/Data/EquipData.h"
#include "Script/Data/LevelListConfig.h"
#include "Script/Data/MonsterAsset.h"

namespace Battle {

namespace {
AddBuffInfo PermanentBuff(const std::string& id, ChaState* cs) {
    return AddBuffInfo(DesignRows::Buff(id), ObjectRef(cs), ObjectRef(cs), 1, 1.0f, true, true);
}
} // namespace

void ActorManager::Awake() {
    SetupLevel();
    for (const MonsterRef& slot : monsters) _CreateMonster(slot);
    for (const MonsterRef& slot : roles) _CreateActor(slot);
}

void ActorManager::SetupLevel() {
    if (!levelListConfig || !levelListConfig->GetCfg(GameUtility::GameState::level)) return;
    auto actors = levelListConfig->GetActors(GameUtility::GameState::level);
    if (!actors.empty()) roles = std::move(actors);
    auto enemys = levelListConfig->GetEnemys(GameUtility::GameState::level);
    if (!enemys.empty()) monsters = std::move(enemys);
}

void ActorManager::CreateCharacter(Config::MonsterAsset* slot, std::function<void(ChaState*)> created) {
    BattleScene* scene = BattleScene::Current();
    if (!scene || !slot) return;
    Engine::Ref<Config::MonsterAsset> config(slot);
    Engine::Ref<ActorManager> self(this);
    // Template loads complete in request order at the next frame, so registration follows the level.
    scene->clock.NextFrame(
        [scene, self, config, created] {
            if (!self || !config) return;
            ChaState* cs = scene->SpawnFighter(config->Name());
            const int id = self->GenerateId();
            cs->Init(id, config.Get());
            AnimTable animation = DesignRows::AnimSet("Actor");
            Engine::Ref<ChaState> fighter(cs);
            scene->clock.NextFrame(
                [scene, self, config, created, fighter, animation] {
                    if (!self || !config || !fighter) return;
                    ChaState* cs = fighter.Get();
                    CardView* look = config->viewTemplate.empty() ? nullptr
                                                                  : scene->Spawn<CardView>(config->viewTemplate);
                    cs->SetView(look, animation);
                    if (!config->tags.empty()) cs->SetTags(&config->tags);
                    cs->SetImmuneTime(config->ImmuneTime);
                    cs->localPosition = config->pos;
                    self->Register(cs);
                    created(cs);
                },
                nullptr, "ActorManager.CreateCharacter");
        },
        nullptr, "ActorManager.CreateCharacter");
}

void ActorManager::_CreateActor(MonsterRef slot) {
    Engine::Ref<ActorManager> self(this);
    CreateCharacter(slot.Get(), [self, slot](ChaState* cs) {
        if (!self || !slot) return;
        Config::MonsterAsset* cfg = slot.Get();
        self->ApplyEquip(cs, self->GetEquips(cs));  // first, so the equipment's health counts in the start
        cs->InitBaseProp(cfg->prop);
        self->LearnSkills(cs);
        if (cfg->HasTag("主角") && cfg->HasTag("身躯")) self->_mainActor = Engine::Ref<ChaState>(cs);
        self->AddBuffs(cs, &cfg->buffs);
        self->AddHud(cs, &cfg->Huds);
        if (cfg->InitPower > 0) cs->ModResource(ChaResource(0, cfg->InitPower, 0));
    });
}

void ActorManager::_CreateMonster(MonsterRef slot) {
    Engine::Ref<ActorManager> self(this);
    CreateCharacter(slot.Get(), [self, slot](ChaState* cs) {
        if (!self || !slot) return;
        Config::MonsterAsset* cfg = slot.Get();
        cs->InitBaseProp(cfg->prop);
        self->LearnSkills(cs, &cfg->skills);
        if (cfg->HasTag("怪物") && cfg->HasTag("身躯")) self->_mainEnemy = Engine::Ref<ChaState>(cs);
        self->AddBuffs(cs, &cfg->buffs);
        self->AddBuffs(cs, &cfg->onceBuffs);
        self->AddHud(cs, &cfg->Huds);
        if (cfg->InitPower > 0) cs->ModResource(ChaResource(0, cfg->InitPower, 0));
        if (BattleScene* scene = BattleScene::Current()) {
            Engine::Ref<ChaState> fighter(cs);
            scene->clock.After(
                AiStartDelay,
                [fighter] {
                    if (!fighter) return;
                    fighter->ai = std::make_unique<SimpleAI>(*fighter.Get());
                    fighter->ai->Run();
                },
                nullptr, true, "SimpleAI start");
        }
    });
}

void ActorManager::LearnSkills(ChaState* cs, const std::vector<Config::SkillSturct>* skills) {
    if (!skills) return;
    for (const Config::SkillSturct& skill : *skills)
        if (!skill.name.empty() && DesignRows::HasSkill(skill.name)) cs->LearnSkill(DesignRows::Skill(skill.name), skill.level);
}

void ActorManager::LearnSkills(ChaState* cs) {
    Data::BattleCardListAsset* deck = Manager::DataManager::BuildCardData();
    if (!deck) return;
    for (const auto& card : deck->CardInfos())
        if (card && !card->IsNull() && DesignRows::HasSkill(card->id)) cs->LearnSkill(DesignRows::Skill(card->id), card->level);
}

std::vector<std::shared_ptr<Data::EquipData>> ActorManager::GetEquips(ChaState* cs) {
    if (cs->HasTag("怪物")) return cs->cfg() ? cs->cfg()->equips : std::vector<Data::EquipDataPtr>{};
    return Manager::DataManager::OwenEquips();
}

void ActorManager::ApplyEquip(ChaState* cs, const std::vector<std::shared_ptr<Data::EquipData>>& equips) {
    for (const auto& item : equips) {
        if (!item) continue;
        const Config::EquipCfg* cfg = item->cfg();
        if (!cfg) continue;
        if (!cfg->tagProps.empty()) {
            Config::EquipLevelConfig* levels = Manager::DataManager::equipLevelConfig();
            const float ratio = levels ? levels->GetRatio(item->level) : 1.0f;
            for (const Config::TagProp& tagProp : cfg->tagProps) {
                const ChaProperty bonus = tagProp.prop;
                if (cs->HasTag(tagProp.tag)) cs->equipmentProp = cs->equipmentProp + bonus * ratio;
            }
        }
        for (const Config::SkillSturct& skill : cfg->skills) cs->LearnSkill(DesignRows::Skill(skill.name), skill.level);
        for (const std::string& id : cfg->buffs) cs->AddBuff(PermanentBuff(id, cs));
    }
}

void ActorManager::AddBuffs(ChaState* cs, const std::vector<std::string>* buffs) {
    if (!buffs) return;
    for (const std::string& id : *buffs) cs->AddBuff(PermanentBuff(id, cs));
}

ChaState* ActorManager::GetActor(const std::string& name) const {
    auto it = _actors.find(name);
    return it == _actors.end() ? nullptr : it->second.Get();
}

std::vector<ChaState*> ActorManager::GetActors() const {
    std::vector<ChaState*> all;
    for (const std::string& name : _order)
        if (ChaState* cs = GetActor(name)) all.push_back(cs);
    return all;
}

std::vector<ObjectRef> ActorManager::GetActorObjs() const {
    std::vector<ObjectRef> objects;
    for (ChaState* cs : GetActors()) objects.emplace_back(cs);
    return objects;
}

ChaState* ActorManager::GetActorByTags(const std::vector<std::string>& tags) const {
    ChaState* last = nullptr;
    for (ChaState* cs : GetActors())
        if (std::any_of(tags.begin(), tags.end(), [cs](const std::string& tag) { return cs->HasTag(tag); })) last = cs;
    return last;
}

void ActorManager::RemoveActor(const std::string& name) {
    if (_actors.erase(name)) std::erase(_order, name);
}

void ActorManager::Register(ChaState* cs) {
    if (!_actors.count(cs->name)) _order.push_back(cs->name);
    _actors[cs->name] = Engine::Ref<ChaState>(cs);
}

void ActorManager::SetMainActor(ChaState* cs) { _mainActor = Engine::Ref<ChaState>(cs); }
void ActorManager::SetMainEnemy(ChaState* cs) { _mainEnemy = Engine::Ref<ChaState>(cs); }

void ActorManager::FixedUpdate() {
    if (SceneVariants::IsPause() || !SceneVariants::Is战斗中()) return;
    SyncAutoBlock(mainActor());
    SyncAutoBlock(mainEnemy());
}

void ActorManager::SyncAutoBlock(ChaState* body) {
    if (!body) return;
    const auto limbs = SceneVariants::GetHandsIncludeDead(body->name);
    const bool allHold = std::all_of(limbs.begin(), limbs.end(), [](ChaState* limb) { return limb->HasBuff("自动格挡"); });
    body->AddBuff(AddBuffInfo(DesignRows::Buff("自动格挡"), ObjectRef(body), ObjectRef(body), allHold ? 1 : -1, 1.0f, true, true));
}

} // namespace Battle
