/*
 * Offers a follow-up skill as a card that must be pressed in time. Show records the offer and
 * pushes the panel, and OnStart unpacks the arguments, sets up the card and starts the time-out.
 * Whether the main actor can pay is decided once, in SetCard, and selects what a press does:
 * append the skill and close, or just close. Disabling the panel removes both the press listener
 * and the timer.
 */
#include "UI/QTEPanel.h"

#include <algorithm>
#include <memory>
#include "Battle/ChaState.h"
#include "Battle/Core/BattleTrace.h"
#include "Battle/Core/DesignRows.h"
#include "Battle/SceneVariants.h"
#include "Battle/Skill/SkillObj.h"
#include "Engine/Core/Log.h"
#include "Script/Data/CardInfo.h"
#include "Script/Data/ConfigManager.h"
#include "Script/Data/MiscConfigs.h"
#include "Script/UI/CardView.h"
#include "Script/UI/UILayer.h"
#include "UI/Common/UIGrayGroup.h"

ENGINE_REGISTER_TYPE(QTEPanel)

std::vector<QTEPanel::Offer>& QTEPanel::Offers() {
    static std::vector<Offer> offers;
    return offers;
}

void QTEPanel::Show(Battle::ChaState* cs, const std::string& skilling, const std::string& skill, int level) {
    // Recorded before the tip layer is looked up, so an offer that cannot be shown is still in the
    // list.
    Offers().push_back(Offer{cs, skilling, skill, level});
    if (cs) Battle::BattleTrace::Prompt(*cs, skilling, skill, level);
    auto& layers = Manager::UILayer::layers();
    auto tip = layers.find("TipLayer");
    if (tip == layers.end() || !tip->second) {
        Engine::Log::Warning("QTEPanel: no tip layer, the follow-up " + skill + " is not offered");
        return;
    }
    // The order and types of these four arguments must match the reads in OnStart.
    tip->second->PushUi<QTEPanel>("Prefabs/UI/qte-panel", {Engine::Any(Engine::Ref<Battle::ChaState>(cs)), Engine::Any(skilling), Engine::Any(skill), Engine::Any(level)});
}

void QTEPanel::OnStart(const Engine::AnyArray& args) {
    _cs = args.at(0).Get<Engine::Ref<Battle::ChaState>>();
    _skilling = args.at(1).Get<std::string>();
    _skill = args.at(2).Get<std::string>();
    _level = args.at(3).Get<int>();
    // A negative time means not set yet; it is then taken from the system config, or is 2 seconds
    // without one.
    if (_qteTime < 0.0f) {
        Config::SystemConfig* system = Manager::ConfigManager::systemConfig();
        _qteTime = system ? system->qteTime : 2.0f;
    }
    SetCard();
    StartTimeOut();
}

void QTEPanel::OnResume() {
    BindPress();
    StartTimeOut();
}

void QTEPanel::SetCard() {
    if (cardView) cardView->SetupAsync(std::make_shared<Data::CardInfo>(_skill, _level));
    // Must come before BindPress, which picks the listener and the card's grey look from it.
    _enough = PayableByBody();
    BindPress();
}

bool QTEPanel::PayableByBody() const {
    Battle::SkillObj skill(Battle::DesignRows::Skill(_skill), _level);
    Battle::ChaResource requirement = skill.condition() ? *skill.condition() : Battle::ChaResource();
    // With this buff only power is asked for, reduced by 4 and never below 0: 6 becomes 2, and 3
    // becomes 0. The buff is looked up on the offered fighter, but the main actor's resources pay.
    if (_cs && _cs->HasBuffStack("长船")) requirement = Battle::ChaResource(0, std::max(requirement.power - 4, 0), 0);
    if (_skilling == "佯攻") requirement.Zero();
    Battle::ChaState* body = Battle::SceneVariants::MainActor();
    return body && body->resource && body->resource->Enough(requirement);
}

void QTEPanel::BindPress() {
    if (draggable) {
        // BindPress runs again on resume, so old listeners go first; otherwise one press would act
        // twice.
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
    // Dropping the pending call gives a resumed prompt its full time again instead of the earlier
    // deadline.
    CancelInvoke();
    Engine::Ref<QTEPanel> self(this);
    Invoke([self] { if (self) self->Close(); }, _qteTime);
}

void QTEPanel::AppendSkill() {
    // The timer is stopped first, so it cannot close the prompt a second time after the press.
    CancelInvoke();
    if (_cs) _cs->AppendSkill(_skilling, _skill, _level);
    Close();
}

void QTEPanel::OnDisable() {
    UnbindPress();
    CancelInvoke();
}
