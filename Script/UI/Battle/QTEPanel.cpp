/*
 * Offers a follow-up skill as a card and closes itself when the time runs out. Show packs the
 * offer into the panel's arguments; OnStart unpacks it, prepares the wait, shows the card and
 * starts the countdown. SetCard decides once whether the skill can be paid for, and BindPress
 * turns that into either AppendSkill or Close as the press handler. OnDisable removes the
 * handlers, so OnResume binds them again and restarts the countdown in full.
 */
#include "Script/UI/Battle/QTEPanel.h"

#include <algorithm>
#include <memory>
#include "Script/Battle/ChaState.h"
#include "Script/Battle/Core/BattleTrace.h"
#include "Script/Battle/Core/DesignRows.h"
#include "Script/Battle/SceneVariants.h"
#include "Script/Battle/Skill/SkillObj.h"
#include "Script/Data/CardInfo.h"
#include "Script/Data/ConfigManager.h"
#include "Script/Data/MiscConfigs.h"
#include "Script/UI/CardView.h"
#include "Script/UI/UILayer.h"
#include "Script/UI/Common/UIGrayGroup.h"

ENGINE_REGISTER_TYPE(QTEPanel)

std::vector<QTEPanel::QteContext>& QTEPanel::Offers() {
    static std::vector<QteContext> offers;
    return offers;
}

void QTEPanel::Show(Battle::ChaState* cs, const std::string& skilling, const std::string& skill, int level) {
    Offers().emplace_back(cs, skilling, skill, level);
    if (cs) Battle::BattleTrace::Prompt(*cs, skilling, skill, level);
    // The order and the wrapped types have to match the Get calls in OnStart, including the Ref
    // around the fighter.
    Manager::UILayer::GetTipLayer().PushUi<QTEPanel>("Prefabs/UI/qte-panel", {Engine::Any(Engine::Ref<Battle::ChaState>(cs)), Engine::Any(skilling), Engine::Any(skill), Engine::Any(level)});
}

void QTEPanel::Init(const std::queue<QteContext>&) { MakeTimeOutWait(); }

void QTEPanel::MakeTimeOutWait() {
    if (_qteWait) return;
    Config::SystemConfig* system = Manager::ConfigManager::systemConfig();
    // Read once per prompt, with 2 seconds when there is no system configuration; a later change
    // of qteTime does not reach a prompt that already has its wait.
    _qteTime = system ? system->qteTime : 2.0f;
    _qteWait = Engine::WaitSeconds(*_qteTime);
}

void QTEPanel::OnStart(const Engine::AnyArray& args) {
    cs = args.at(0).Get<Engine::Ref<Battle::ChaState>>();
    skilling = args.at(1).Get<std::string>();
    skill = args.at(2).Get<std::string>();
    level = args.at(3).Get<int>();
    MakeTimeOutWait();
    SetCard();
    StartTimeOut();
}

void QTEPanel::OnResume() {
    BindPress();
    StartTimeOut();
}

void QTEPanel::SetCard() {
    if (cardView) cardView->SetupAsync(std::make_shared<Data::CardInfo>(skill, level));
    // Has to be set before BindPress, which reads it. It is not worked out again on resume, so
    // resources that change while the prompt is covered make no difference.
    _enough = PayableByBody();
    BindPress();
}

bool QTEPanel::PayableByBody() const {
    Battle::SkillObj followUp(Battle::DesignRows::Skill(skill), level);
    Battle::ChaResource requirement = followUp.condition() ? *followUp.condition() : Battle::ChaResource();
    // With this buff only the power cost remains, lowered by 4 but not below 0: a cost of 6
    // becomes 2 and a cost of 3 becomes 0.
    if (cs && cs->HasBuffStack("长船")) requirement = Battle::ChaResource(0, std::max(requirement.power - 4, 0), 0);
    // A follow-up to this skill costs nothing, yet the check below still fails without a main
    // actor that has a resource.
    if (skilling == "佯攻") requirement.Zero();
    // The main actor's resource is tested, not that of cs, which performs the skill and may be
    // another fighter.
    Battle::ChaState* body = Battle::SceneVariants::MainActor();
    return body && body->resource && body->resource->Enough(requirement);
}

void QTEPanel::BindPress() {
    if (draggable) {
        // Both SetCard and OnResume come through here, so old handlers are removed first;
        // otherwise one press could append the skill twice.
        UnbindPress();
        if (_enough) draggable->OnPointDown.Add(this, &QTEPanel::AppendSkill);
        else draggable->OnPointDown.Add(static_cast<Manager::UIBase*>(this), &Manager::UIBase::Close);
    }
    if (!cardView) return;
    if (auto gray = cardView->GetComponent<UIGrayGroup>()) {
        if (_enough) gray->SetNormal();
        else gray->SetGray();
    }
}

void QTEPanel::UnbindPress() {
    if (!draggable) return;
    draggable->OnPointDown.Remove(this, &QTEPanel::AppendSkill);
    draggable->OnPointDown.Remove(static_cast<Manager::UIBase*>(this), &Manager::UIBase::Close);
}

void QTEPanel::StartTimeOut() {
    // Ends a countdown already running, so that an older one cannot close the prompt early.
    StopAllCoroutines();
    StartCoroutine(_Close());
}

Engine::Routine QTEPanel::_Close() {
    MakeTimeOutWait();
    co_await *_qteWait;
    Close();
}

void QTEPanel::AppendSkill() {
    // Stops the countdown before closing, so it cannot close the prompt a second time. If the
    // fighter is gone, the press only closes it.
    StopAllCoroutines();
    if (cs) cs->AppendSkill(skilling, skill, level);
    Close();
}

// Routines end on their own when the object is disabled; only the press handlers are left.
void QTEPanel::OnDisable() { UnbindPress(); }
