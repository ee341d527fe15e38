/*
 * Turns the drag events of a Draggable into a skill cast or a return to the slot. Setup binds the
 * cell to a fighter and a card, Start hooks the drag handlers, and Update keeps the greying and
 * the right to drag current until the card is used. While the card is held, each drag step adjusts
 * the battle's speed and the range indicators; the release puts the chosen hand in cs, asks
 * CanCastSkill and then calls CastSkill. A successful cast sets _used, which stops Update and
 * further casts, reports the card through OnUsedCard and schedules the cell's destruction.
 */
#include "Script/UI/Hand/BattleCard.h"

#include "Script/Battle/Buff/AddBuffInfo.h"
#include "Script/Battle/ChaState.h"
#include "Script/Battle/Core/DesignRows.h"
#include "Script/Battle/SceneVariants.h"
#include "Script/Battle/Skill/SkillObj.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/World.h"
#include "Engine/Render/Camera.h"
#include "Engine/Tween/TweenManager.h"
#include "Engine/UI/RectTransform.h"
#include "Script/Data/ConfigManager.h"
#include "Script/Data/MiscConfigs.h"
#include "Script/Data/SkillAsset.h"

ENGINE_REGISTER_TYPE(BattleCard)

using Battle::ChaState;
using Battle::SceneVariants;

namespace {

constexpr float kRemoveDelay = 0.083f;
constexpr float kReturnSeconds = 0.2f;
constexpr float kReleaseDepth = 10.0f;
// The blowpipe may be used while the body is barred from skills.
const char* const kFreeSkill = "吹矢";

float DragTimeScale() {
    Config::SystemConfig* system = Manager::ConfigManager::systemConfig();
    // Without a system configuration, time runs at 0.2 of its normal speed while a card is held
    // above the line.
    return system ? system->DragTimeScale : 0.2f;
}

// Power belongs to the main actor, so costs are measured against it even while cs is a hand. A
// missing body or resource counts as 0.
int BodyPower() {
    ChaState* body = SceneVariants::MainActor();
    return body && body->resource ? body->resource->power : 0;
}

bool IsFreeSkill(const Battle::SkillObj& skill) {
    const Config::SkillAsset* config = skill.cfg();
    return config && config->id == kFreeSkill;
}

} // namespace

void BattleCard::Setup(ChaState* owner, const Data::CardInfoPtr& card) {
    cs = Engine::Ref<ChaState>(owner);
    cardInfo = card;
    // The position to return to is read here, so the cell must already stand in its slot;
    // HandCardList sets the anchored position before it calls this.
    if (auto* rect = dynamic_cast<Engine::RectTransform*>(&GetTransform())) originPos = rect->AnchoredPosition();
    // Must come before skill is replaced, because UnsubscribeCost reaches the old subscription
    // through that field.
    UnsubscribeCost();
    skill = owner && card ? owner->GetSkillById(card->id) : nullptr;
    if (skill) {
        // The callback is kept by the skill, not by this cell, so it holds a reference it can test
        // instead of a bare this.
        Engine::Ref<BattleCard> self(this);
        _costSubscription = skill->SubscribeCostChanged([self](Battle::SkillObj& changed) {
            if (self) self->OnCostChanged(changed);
        });
    } else if (grayGroup) {
        // A card the body never learned has no skill to cast: it stays grey.
        grayGroup->SetGray();
    }
}

void BattleCard::OnCostChanged(Battle::SkillObj& changed) {
    if (cardView && cardView->powerText && changed.cost()) cardView->powerText->text = std::to_string(changed.cost()->power);
}

void BattleCard::Start() {
    FindScene(useLine, "safe-line");
    FindScene(left, "range-left");
    FindScene(right, "range-right");
    Subscribe();
}

void BattleCard::Subscribe() {
    if (!draggable) return;
    // Removing before adding keeps a single handler on each event, so one release cannot run
    // OnEndDrag twice.
    draggable->OnDraging.Remove(this, &BattleCard::OnDrag);
    draggable->OnDraging.Add(this, &BattleCard::OnDrag);
    draggable->OnEnd.Remove(this, &BattleCard::OnEndDrag);
    draggable->OnEnd.Add(this, &BattleCard::OnEndDrag);
}

void BattleCard::OnDisable() {
    UnsubscribeCost();
    // A card held above the line when its cell goes away would leave the battle slowed for good.
    if (draggable && draggable->isDragging && !_used) {
        ShowRanges(false, false);
        Engine::Time::SetTimeScale(1.0f);
    }
}

void BattleCard::UnsubscribeCost() {
    // An id of -1 means no subscription; resetting it below makes a second call harmless.
    if (skill && _costSubscription >= 0) skill->UnsubscribeCostChanged(_costSubscription);
    _costSubscription = -1;
}

void BattleCard::Update() {
    // A used card must stop here, or the last line of this method would give back the canDrag that
    // CastSkill took away.
    if (_used || SceneVariants::IsPause()) return;
    if (!cardView || !cardView->cardInfo || !cs || !grayGroup) return;
    if (!skill) {
        grayGroup->SetGray();
        return;
    }
    // With power 2 and a cost of 3 the card is grey, and at power 3 the cost no longer greys it.
    // Grey does not block dragging, only death does; CanCastSkill repeats these tests at the
    // release.
    const bool gray = BodyPower() < skill->cost()->power || (!cs->controlState().canUseSkill && !IsFreeSkill(*skill)) || cs->dead;
    if (gray) grayGroup->SetGray();
    else grayGroup->SetNormal();
    if (draggable) draggable->canDrag = !cs->dead;
}

void BattleCard::OnDrag() {
    Draging.Invoke();
    // AboveUseLine dereferences useLine, so it may be asked only after FindScene has found the
    // line.
    if (!FindScene(useLine, "safe-line")) return;
    if (AboveUseLine()) {
        Engine::Time::SetTimeScale(DragTimeScale());
        const float x = PointerWorldX();
        // At exactly -0.66 both indicators are shown, since both comparisons include the split.
        ShowRanges(x <= kHandSplitX, x >= kHandSplitX);
    } else {
        Engine::Time::SetTimeScale(1.0f);
        ShowRanges(false, false);
    }
}

void BattleCard::OnEndDrag() {
    // A cast card is on its way out; a second release must not cast it again.
    if (_used) return;
    bool can = false;
    if (FindScene(useLine, "safe-line") && AboveUseLine()) {
        // When no hand is found, cs keeps its value, normally the body, and the test against body
        // below sends the card back.
        if (ChaState* hand = ChosenHand(PointerWorldX())) cs = Engine::Ref<ChaState>(hand);
        can = CanCastSkill();
    }
    ChaState* body = SceneVariants::MainActor();
    // CastSkill stands last in the chain so that it runs only when the other tests pass; its own
    // result still counts, because the skill can refuse the cast.
    const bool cast = can && cs && cs.Get() != body && CastSkill();
    if (!cast) {
        if (auto* rect = dynamic_cast<Engine::RectTransform*>(&GetTransform())) {
            Engine::TweenManager::To<glm::vec2>(
                rect, [rect] { return rect->AnchoredPosition(); }, [rect](glm::vec2 p) { rect->SetAnchoredPosition(p); },
                originPos, kReturnSeconds)
                .SetEase(Engine::Ease::OutQuad);
        }
        // Drops the hand tried at this release, so Update judges the card by the body's state
        // again.
        cs = Engine::Ref<ChaState>(body);
    }
    DragEnd.Invoke();
    ShowRanges(false, false);
    // Cast and return both end here, which undoes the slowdown set by OnDrag.
    Engine::Time::SetTimeScale(1.0f);
}

ChaState* BattleCard::ChosenHand(float pointerX) const {
    ChaState* body = SceneVariants::MainActor();
    if (!body) return nullptr;
    ChaState* chosen = nullptr;
    if (pointerX <= kHandSplitX) chosen = SceneVariants::GetHand(body->Name(), "左手");
    // Tested after the left: at the split itself the right hand wins.
    if (pointerX >= kHandSplitX) chosen = SceneVariants::GetHand(body->Name(), "右手");
    return chosen;
}

bool BattleCard::CanCastSkill() const {
    if (_used || !cs || !skill || cs->dead) return false;
    if (!cs->controlState().canUseSkill && !IsFreeSkill(*skill)) return false;
    return BodyPower() >= skill->cost()->power;
}

bool BattleCard::CastSkill() {
    if (_used || !cs || !skill) return false;
    bool success = false;
    // The outcome comes back through success. On false the card is not marked used, so it can be
    // dragged and tried again.
    cs->Cast技能条(skill, success);
    if (!success) return false;
    // Set before OnUsedCard is raised, so listeners already find the card used.
    _used = true;
    if (draggable) draggable->canDrag = false;
    OnUsedCard.Invoke(GetTransform().Position(), CardId, cardInfo);
    // Only the casting hand is checked for the buff, but the entry with -1 goes to each ally
    // returned for its name.
    if (cs->HasBuff("消耗-")) {
        for (ChaState* ally : SceneVariants::GetAllys(cs->Name()))
            ally->AddBuff(Battle::AddBuffInfo(Battle::DesignRows::Buff("消耗-"), cs->Self(), cs->Self(), -1, 1.0f, true, false));
    }
    Invoke([this] { _DestoryThis(); }, kRemoveDelay);
    return true;
}

void BattleCard::_DestoryThis() { Engine::Destroy(&GetGameObject()); }

void BattleCard::ShowRanges(bool showLeft, bool showRight) {
    // An indicator is hidden by scaling it to zero, which leaves its object active.
    if (FindScene(left, "range-left")) left->SetLocalScale(glm::vec3(showLeft ? 1.0f : 0.0f));
    if (FindScene(right, "range-right")) right->SetLocalScale(glm::vec3(showRight ? 1.0f : 0.0f));
}

// The line is judged by the card's own height, while the hand is chosen by the pointer's x.
bool BattleCard::AboveUseLine() const { return GetTransform().Position().y - useLine->Position().y > 0.0f; }

float BattleCard::PointerWorldX() const {
    const Engine::Camera* camera = Engine::Camera::Main();
    // Without a camera or a drag component, the card's own x stands in for the pointer's.
    if (!camera || !draggable) return GetTransform().Position().x;
    return camera->ScreenToWorldPoint(glm::vec3(draggable->PointerPosition(), kReleaseDepth)).x;
}

// Scene objects may be built after the hand; a missing one is looked for again when needed.
Engine::Transform* BattleCard::FindScene(Engine::Ref<Engine::Transform>& cached, const char* name) {
    if (!cached) {
        if (Engine::Ref<Engine::GameObject> found = Engine::GameObject::Find(name)) cached = Engine::Ref<Engine::Transform>(&found->GetTransform());
    }
    return cached.Get();
}
