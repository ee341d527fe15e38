/*
 * Creates the level's fighters in coroutines and keeps them in a registry that is read by name or
 * in registration order. Awake picks the slots and starts one routine per slot; each loads its
 * templates, registers the fighter, then gives it equipment, properties, skills and buffs as its
 * side's FighterKind says. The started and settled counts tell when all set-ups are over. Each
 * fixed step of a running fight then adjusts the auto-block stacks of the two main bodies.
 */
#include "Script/Battle/Core/BattleTrace.h"
#include "Script/Battle/Managers/ActorManager.h"
#include <algorithm>
#include "Script/Battle/AI/SimpleAI.h"
#include "Script/Battle/Core/ObjectRef.h"
#include "Engine/Core/Instantiate.h"
#include "Engine/Core/Reflection.h"
#include "Engine/Core/Scheduler.h"
#include "Engine/Resources/Resources.h"
#include "Script/Battle/ChaState.h"
#include "Script/DesignerScripts/Buff.h"
#include "Script/Battle/Core/DesignRows.h"
#include "Script/Battle/SceneVariants.h"
#include "Engine/Core/Log.h"
#include "Script/Core/GameState.h"
#include "Script/Data/DataManager.h"
#include "Script/Data/EquipConfig.h"
#include "Script/Data/EquipData.h"
#include "Script/Data/LevelListConfig.h"
#include "Script/Data/MonsterAsset.h"

ENGINE_REGISTER_TYPE_AS(Battle::ActorManager, "ActorManager")

namespace Battle {

namespace {
// Counts its creation as done once: when the set-up is through, or when the routine gives up.
class CreationTicket {
public:
    explicit CreationTicket(ActorManager* owner) : _owner(owner) {}
    ~CreationTicket() { Done(); }
    CreationTicket(const CreationTicket&) = delete;
    CreationTicket& operator=(const CreationTicket&) = delete;
    // Clearing the owner makes a second call do nothing, so an early Done followed by the
    // destructor still counts once.
    void Done() {
        if (_owner) _owner->NoteCreated();
        _owner = Engine::Ref<ActorManager>();
    }

private:
    Engine::Ref<ActorManager> _owner;
};

// The fighter is both caster and target. The trailing values are one stack, a duration of 1, set
// rather than added, and permanent.
AddBuffInfo PermanentBuff(const std::string& id, ChaState* cs) {
    return AddBuffInfo(DesignRows::Buff(id), cs->Self(), cs->Self(), 1, 1.0f, true, true);
}
} // namespace

// SetupLevel goes first because it may replace the two lists walked here. Monsters are requested
// ahead of roles, which also puts them ahead in registration order.
void ActorManager::Awake() {
    SetupLevel();
    for (const MonsterRef& slot : monsters) _CreateMonster(slot);
    for (const MonsterRef& slot : roles) _CreateActor(slot);
}

// An unknown level or an empty list from the config leaves the component's own lists in place,
// each side separately.
void ActorManager::SetupLevel() {
    if (!levelListConfig || !levelListConfig->GetCfg(GameUtility::GameState::level)) return;
    auto actors = levelListConfig->GetActors(GameUtility::GameState::level);
    if (!actors.empty()) roles = std::move(actors);
    auto enemys = levelListConfig->GetEnemys(GameUtility::GameState::level);
    if (!enemys.empty()) monsters = std::move(enemys);
}

// Falls back to this component's own transform when the chosen parent is not set.
Engine::Transform* ActorManager::GetActorParent(const Config::MonsterAsset& slot) const {
    Engine::Transform* parent = slot.HasTag("主角") ? roleParent.Get() : monsterParent.Get();
    return parent ? parent : &GetTransform();
}

// Loads the shared carrier, then the slot's look, and gives null if the carrier, slot or ChaState
// is absent. Registration comes last, so lookups don't find a fighter before its view, tags and
// position are set.
Engine::Task<ChaState*> ActorManager::CreateCharacter(MonsterRef slot, Engine::Transform* parent) {
    // Loads complete in request order, so fighters register in the order the level lists them.
    auto carrierLoad = Engine::Resources::LoadAsync<Engine::GameObject>("Prefabs/Character/CharacterObj");
    co_await carrierLoad;
    Engine::Ref<Engine::GameObject> carrier = carrierLoad->Asset<Engine::GameObject>();
    if (!carrier || !slot) co_return nullptr;
    ObjectRef object = Engine::Instantiate(*carrier, glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f), parent);
    object->SetName(slot->Name());
    Engine::Ref<ChaState> cs = object->GetComponent<ChaState>();
    // Drawn before the component check, so a carrier without ChaState still uses up an id.
    const int id = GenerateId();
    if (!cs) co_return nullptr;
    cs->Init(id, slot.Get());
    const AnimTable animation = DesignRows::AnimSet("Actor");
    auto lookLoad = Engine::Resources::LoadAsync<Engine::GameObject>("Prefabs/Character/" + slot->viewTemplate);
    co_await lookLoad;
    // The fighter or its slot may have been destroyed while the look was loading, so both are
    // checked again.
    if (!cs || !slot) co_return nullptr;
    Engine::Ref<Engine::GameObject> lookTemplate = lookLoad->Asset<Engine::GameObject>();
    // A look that fails to load is not fatal: the fighter goes on with a null view.
    ObjectRef look = lookTemplate ? Engine::Instantiate(*lookTemplate, glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f), parent)
                                  : ObjectRef();
    cs->SetView(look.Get(), animation);
    if (!slot->tags.empty()) cs->SetTags(&slot->tags);
    cs->SetImmuneTime(slot->ImmuneTime);
    cs->GetTransform().SetLocalPosition(slot->pos);
    Register(cs.Get());
    co_return cs.Get();
}

// The player's fighters wear the owned equipment and learn the deck; enemies learn their own skills,
// take their once-buffs and start their AI after a delay.
const ActorManager::FighterKind ActorManager::PlayerSide{true, true, "主角", false, false, &ActorManager::_mainActor};
// The last entry is a pointer to member, which lets one routine fill either _mainActor or
// _mainEnemy.
const ActorManager::FighterKind ActorManager::EnemySide{false, false, "怪物", true, true, &ActorManager::_mainEnemy};

// Started from Awake, before the component counts as enabled, so the routines are owned directly.
void ActorManager::_CreateActor(MonsterRef slot) { StartCreation(std::move(slot), PlayerSide); }
void ActorManager::_CreateMonster(MonsterRef slot) { StartCreation(std::move(slot), EnemySide); }

void ActorManager::StartCreation(MonsterRef slot, const FighterKind& kind) {
    // Counted before the routine starts, so AllCreated cannot turn true between starting a
    // creation and its end. With nothing started it is already true, as 0 >= 0.
    ++_started;
    Engine::Scheduler::StartOwned(this, CreateFighterRoutine(std::move(slot), kind));
}

// Takes kind by value, so the coroutine keeps its own copy across suspensions. Each early exit
// still settles the creation through the ticket's destructor.
Engine::Routine ActorManager::CreateFighterRoutine(MonsterRef slot, FighterKind kind) {
    CreationTicket ticket(this);
    if (!slot) co_return;
    // Named, not a temporary inside co_await: g++ 12 destroys such temporaries twice.
    auto creation = CreateCharacter(slot, GetActorParent(*slot));
    ChaState* cs = co_await creation;
    if (!cs || !slot) co_return;
    Config::MonsterAsset* cfg = slot.Get();
    if (kind.wearsEquipment) ApplyEquip(cs, GetEquips(cs));  // first, so the equipment's health counts in the start
    cs->InitBaseProp(cfg->prop);
    if (kind.learnsDeck)
        LearnSkills(cs);
    else
        LearnSkills(cs, &cfg->skills);
    // Both the side tag and the body tag are needed; if several fighters qualify, the last one set
    // up wins.
    if (cfg->HasTag(kind.sideTag) && cfg->HasTag("身躯")) this->*kind.mainBody = Engine::Ref<ChaState>(cs);
    AddBuffs(cs, &cfg->buffs);
    if (kind.takesOnceBuffs) AddBuffs(cs, &cfg->onceBuffs);
    // Hud entries are buff ids as well and go through AddBuffs.
    AddHud(cs, &cfg->Huds);
    if (cfg->InitPower > 0) cs->ModResource(ChaResource(0, cfg->InitPower, 0));
    // Logged after equipment, buffs and starting power, so the line shows the finished fighter.
    BattleTrace::Spawn(*cs);
    if (!kind.startsAi) co_return;
    // Settled here rather than at the end, so AllCreated does not wait for the AI delay.
    ticket.Done();
    // The raw pointer could dangle across the wait; this handle reads null if the fighter is
    // destroyed meanwhile.
    Engine::Ref<ChaState> fighter(cs);
    auto delay = Engine::WaitRealSeconds(AiStartDelay);
    co_await delay;
    if (!fighter) co_return;
    Engine::Ref<SimpleAI> ai = fighter->GetGameObject().AddComponent<SimpleAI>();
    ai->Run();
}

// Names that are empty or have no skill row are skipped, since DesignRows::Skill would throw on
// them.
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

// Fighters tagged as monsters use the equipment in their own config, the others what the player
// owns.
std::vector<std::shared_ptr<Data::EquipData>> ActorManager::GetEquips(ChaState* cs) {
    if (cs->HasTag("怪物")) return cs->cfg() ? cs->cfg()->equips : std::vector<Data::EquipDataPtr>{};
    return Manager::DataManager::OwenEquips();
}

// Bonuses add up: an item with entries for two tags the fighter holds grants both, each scaled by
// the item's level ratio, or by 1 when there is no level table. Tags must therefore be set
// beforehand, as CreateCharacter does.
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
        // Skill and buff rows named by equipment must exist, because these lookups throw instead
        // of skipping.
        for (const Config::SkillSturct& skill : cfg->skills) cs->LearnSkill(DesignRows::Skill(skill.name), skill.level);
        for (const std::string& id : cfg->buffs) cs->AddBuff(PermanentBuff(id, cs));
    }
}

void ActorManager::AddBuffs(ChaState* cs, const std::vector<std::string>* buffs) {
    if (!buffs) return;
    for (const std::string& id : *buffs) cs->AddBuff(PermanentBuff(id, cs));
}

// Null for an unknown name and also for a fighter that was destroyed but not removed.
ChaState* ActorManager::GetActor(const std::string& name) const {
    auto it = _actors.find(name);
    return it == _actors.end() ? nullptr : it->second.Get();
}

std::vector<ChaState*> ActorManager::GetActors() const {
    std::vector<ChaState*> all;
    all.reserve(_order.size());
    // Destroyed fighters keep their entry until RemoveActor, so dead handles are filtered out
    // here.
    for (const auto& [name, actor] : _order)
        if (ChaState* cs = actor.Get()) all.push_back(cs);
    return all;
}

std::vector<ObjectRef> ActorManager::GetActorObjs() const {
    std::vector<ObjectRef> objects;
    for (ChaState* cs : GetActors()) objects.push_back(cs->Self());
    return objects;
}

ChaState* ActorManager::GetActorByTags(const std::vector<std::string>& tags) const {
    ChaState* last = nullptr;
    for (ChaState* cs : GetActors())
        if (std::any_of(tags.begin(), tags.end(), [cs](const std::string& tag) { return cs->HasTag(tag); })) last = cs;
    return last;
}

// _actors and _order hold the same names, so the list is searched just when the map had the entry.
void ActorManager::RemoveActor(const std::string& name) {
    if (_actors.erase(name)) std::erase_if(_order, [&name](const auto& entry) { return entry.first == name; });
}

void ActorManager::Register(ChaState* cs) {
    const std::string& name = cs->Name();
    const Engine::Ref<ChaState> actor(cs);
    // A repeated name keeps its place: registering A, B and then a new A lists the new A before B.
    auto known = std::find_if(_order.begin(), _order.end(), [&name](const auto& entry) { return entry.first == name; });
    if (known == _order.end()) _order.emplace_back(name, actor);
    else known->second = actor;
    _actors[name] = actor;
}

void ActorManager::SetMainActor(ChaState* cs) { _mainActor = Engine::Ref<ChaState>(cs); }
void ActorManager::SetMainEnemy(ChaState* cs) { _mainEnemy = Engine::Ref<ChaState>(cs); }

// Stacks stay as they are while the game is paused or no fight is running.
void ActorManager::FixedUpdate() {
    if (SceneVariants::IsPause() || !SceneVariants::Is战斗中()) return;
    SyncAutoBlock(mainActor());
    SyncAutoBlock(mainEnemy());
}

namespace {
// The body's own auto-block record when it is full and its guard effect is shown: the auto-block's
// hook shows that effect and does nothing else.
BuffObjRef AutoBlockFullAndShown(const ChaState& body, const BuffModel& model) {
    // The first record of it the body gave itself, as GetBuffById would list it, without the lists.
    const ObjectRef self = body.Self();
    auto held = std::find_if(body.buffs.begin(), body.buffs.end(),
                             [&](const BuffObjRef& buff) { return buff->model.id == model.id && buff->caster == self; });
    // Null sends the caller down the full AddBuff path, as do a missing record and a hidden guard
    // effect.
    if (held == body.buffs.end() || (*held)->stack != model.maxStack) return nullptr;
    return DesignerScripts::Buff::SightEffectShown(model, &body, model.onOccurParams) ? *held : nullptr;
}
} // namespace

void ActorManager::SyncAutoBlock(ChaState* body) {
    // The main body is null until its creation has reached that step, and again once it is
    // destroyed.
    if (!body) return;
    static const std::string autoBlock = "自动格挡";
    const bool allHold = SceneVariants::EveryHandIncludeDeadHas(body->Name(), autoBlock);
    const BuffModel& model = DesignRows::Buff(autoBlock);
    constexpr float duration = 1.0f;
    constexpr bool durationSetTo = true, permanent = true;
    // Re-added every step. Once full and shown, the re-add changes no stack, so it leaves no trace
    // line and its hook would find the guard effect in place: only the record is refreshed, as
    // AddBuff would refresh it, and the fighter rechecked.
    if (allHold)
        if (BuffObjRef held = AutoBlockFullAndShown(*body, model)) {
            ChaState::RefreshHeldBuff(*held, nullptr, duration, durationSetTo, permanent);
            body->AttrRecheck();
            return;
        }
    // Asks for one stack more per step while every hand holds the auto-block, and one fewer per
    // step as soon as a hand lacks it.
    body->AddBuff(AddBuffInfo(model, body->Self(), body->Self(), allHold ? 1 : -1, duration, durationSetTo, permanent));
}

} // namespace Battle
