/*
 * Shows one tutorial step as a panel with a text bubble, a click catcher and a mask with a hole
 * over the target. Show packs step, target and follow-up into arguments that OnStart unpacks for
 * TryShow, which fills the bubble, starts the placement for the end of the frame and pauses the
 * battle if the step asks for it. A click on the catcher, or the close button when there is no
 * target, leads to Finish, which resumes the battle, closes the panel, records the step and calls
 * the follow-up.
 */
#include "Script/UI/Tutorial/TutorialPanle.h"

#include "Script/Battle/SceneVariants.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Reflection.h"
#include "Engine/Core/Scheduler.h"
#include "Script/Core/Utility.h"
#include "Script/UI/Common/ProgressSaving.h"
#include "Script/UI/Tutorial/TutorialManager.h"
#include "Script/UI/UILayer.h"

ENGINE_REGISTER_TYPE(TutorialPanle)

namespace {

// Length in 16-bit units of UTF-8 text: characters beyond the basic plane count twice.
int Utf16Length(const std::string& text) {
    int units = 0;
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char lead = static_cast<unsigned char>(text[i]);
        const std::size_t bytes = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        units += bytes == 4 ? 2 : 1;
        i += bytes;
    }
    return units;
}

Engine::RectTransform* RectOf(Engine::Transform* transform) { return dynamic_cast<Engine::RectTransform*>(transform); }

} // namespace

TutorialPanle* TutorialPanle::Show(Config::TutorialInfo* info, Engine::Transform* target, std::function<void()> nextCallback) {
    // OnStart reads these by index and exact type, so order and types must match on both sides.
    return Manager::UILayer::GetConfirmLayer().PushUi<TutorialPanle>(
        Template, {Engine::Any(Engine::Ref<Config::TutorialInfo>(info)), Engine::Any(Engine::Ref<Engine::Transform>(target)),
                   Engine::Any(std::move(nextCallback))});
}

// Ten units at font size 24 with a text height of 50 give 280 by 90.
glm::vec2 TutorialPanle::BubbleSize(const std::string& text, int fontSize, float textHeight) {
    return {float(Utf16Length(text) * fontSize + 40), textHeight + 40.0f};
}

void TutorialPanle::OnStart(const Engine::AnyArray& args) {
    // The step argument is required: at(0) throws on an empty array, while a null step makes
    // TryShow stop early.
    Config::TutorialInfo* step = args.at(0).Get<Engine::Ref<Config::TutorialInfo>>().Get();
    // A missing or null argument is absent; one of another kind is a caller's fault and throws.
    Engine::Transform* stepTarget = nullptr;
    if (args.size() >= 2 && !args[1].IsNull()) stepTarget = args[1].Get<Engine::Ref<Engine::Transform>>().Get();
    std::function<void()> next;
    if (args.size() >= 3 && !args[2].IsNull()) next = args[2].Get<std::function<void()>>();
    if (closeButton) {
        // Cleared first so that one click calls TryClose once.
        closeButton->onClick.Clear();
        closeButton->onClick.Add(this, &TutorialPanle::TryClose);
    }
    TryShow(step, stepTarget, std::move(next));
}

void TutorialPanle::TryShow(Config::TutorialInfo* step, Engine::Transform* stepTarget, std::function<void()> next) {
    info = Engine::Ref<Config::TutorialInfo>(step);
    target = Engine::Ref<Engine::Transform>(stepTarget);
    nextCallback = std::move(next);
    if (!step) return;
    UpdateContent(*step);
    StartCoroutine(FollowTarget(info, target));
    if (step->pauseGame) Battle::SceneVariants::Pause(true);
}

Engine::RectTransform* TutorialPanle::Bubble() const {
    return contentText ? RectOf(contentText->GetTransform().Parent()) : nullptr;
}

void TutorialPanle::UpdateContent(const Config::TutorialInfo& step) {
    Engine::RectTransform* bubble = Bubble();
    if (!bubble) return;
    bubble->SetLocalPosition(glm::vec3(0.0f));
    contentText->text = step.text;
    bubble->SetSizeDelta(BubbleSize(step.text, contentText->fontSize, contentText->GetRectTransform().SizeDelta().y));
}

// Takes its Refs by value, since the coroutine resumes after TryShow has returned. Step and target
// may be gone by then, so both are tested after the wait.
Engine::Routine TutorialPanle::FollowTarget(Engine::Ref<Config::TutorialInfo> step, Engine::Ref<Engine::Transform> stepTarget) {
    auto frameEnd = Engine::WaitEndOfFrame();
    co_await frameEnd;
    // Set before the early exits, so it also turns true for a step without a target.
    _placed = true;
    if (!mask || !step) co_return;
    mask->GetGameObject().SetActive(bool(stepTarget));
    if (!stepTarget) co_return;
    auto* catcher = RectOf(&mask->GetTransform());
    Engine::RectTransform* bubble = Bubble();
    if (!catcher || !bubble) co_return;
    const Engine::RectTransform* targetRect = RectOf(stepTarget.Get());
    catcher->SetSizeDelta(targetRect ? targetRect->SizeDelta() : glm::vec2(0.0f));
    if (step->pauseGame)
        PlaceOnScreen(*catcher, *bubble, *stepTarget);
    else
        PlaceInPanel(*catcher, *bubble, *stepTarget);
    Engine::Ref<TutorialPanle> self(this);
    mask->SetInfo(step.Get(), [self](Config::TutorialInfo* clicked) {
        if (self) self->Finish(clicked);
    });
}

// The battle is held, so the target stands still: the catcher goes to the target's point on the
// screen, which is its world position on this one-to-one canvas.
void TutorialPanle::PlaceOnScreen(Engine::RectTransform& catcher, Engine::RectTransform& bubble, Engine::Transform& stepTarget) {
    const glm::vec2 s = GameUtility::Utility::ConvertTransformToScreenPoint(stepTarget);
    const glm::vec3 point(s, 0.0f);
    catcher.UpdatePlacementChain();
    catcher.SetPosition(point);
    const glm::vec2 catcherSize = catcher.SizeDelta();
    Engine::RectTransform* root = RectOf(&GetTransform());
    if (root) root->UpdatePlacementChain();
    const glm::vec3 centre = GetTransform().InverseTransformPoint(point);
    // Sizes are in the panel's units; the screen scale turns them into world units (1 on a
    // canvas drawn at its reference size).
    const float unitsToWorld = GetTransform().LossyScale().y;
    // With centred pivots, half of both heights puts the bubble's bottom edge on the catcher's top
    // edge: 90 and 110 at scale 1 give a rise of 100.
    const float rise = 0.5f * (bubble.SizeDelta().y + catcherSize.y) * unitsToWorld;
    bubble.UpdatePlacementChain();
    bubble.SetPosition(glm::vec3(s.x, s.y + rise, 0.0f));
    // The hole is given in this panel's local space, hence centre and not point.
    if (hollowOutMask) hollowOutMask->SetBouds(RectOf(&stepTarget), Engine::Bounds{centre, glm::vec3(catcherSize, 0.0f)});
}

void TutorialPanle::PlaceInPanel(Engine::RectTransform& catcher, Engine::RectTransform& bubble, Engine::Transform& stepTarget) {
    const glm::vec3 p = GameUtility::Utility::ConvertTransformToTransformSpaceAR(stepTarget, GetTransform());
    catcher.SetLocalPosition(p);
    bubble.SetLocalPosition(glm::vec3(p.x, p.y + 0.5f * bubble.SizeDelta().y + 0.5f * catcher.SizeDelta().y, p.z));
    // No bounds are passed here, so the mask measures the hole from the target.
    if (hollowOutMask) hollowOutMask->SetTarget(RectOf(&stepTarget));
}

void TutorialPanle::Finish(Config::TutorialInfo* step) {
    // A second click must not record the step or run the follow-up twice.
    if (_finished || !step) return;
    _finished = true;
    Battle::SceneVariants::Pause(false);
    // Copied before Close(), so that nothing below reads the panel's fields or the step again.
    std::function<void()> next = nextCallback;
    const Data::TutorialType type = step->type, nextId = step->nextId;
    Close();
    Manager::TutorialManager* manager = Manager::TutorialManager::Instance();
    // A step that cannot be saved still leads to the next one.
    FinishStep(*manager, type);
    // Runs after the step is recorded, because the next step may require this one and is checked
    // when shown. A nextId of None ends the chain even if a follow-up was given.
    if (nextId != Data::TutorialType::None && next) next();
}

void TutorialPanle::FinishStep(Manager::TutorialManager& manager, Data::TutorialType type) {
    if (!manager.tutorialData) return;
    // When Apply answers false the step is remembered for this run only, so steps that require it
    // can still follow.
    if (!Manager::ProgressSaving::Apply([&] { manager.tutorialData->Finish(type); })) manager.FinishedUnsaved(type);
}

void TutorialPanle::TryClose() {
    // While there is a target, the button does nothing and a click on the catcher has to finish
    // the step.
    if (!target) Finish(info.Get());
}

void TutorialPanle::OnClickMask(Config::TutorialInfo* step) {
    if (!step) return;
    const Data::TutorialType type = step->type, nextId = step->nextId;
    Close();
    Manager::TutorialManager* manager = Manager::TutorialManager::Instance();
    FinishStep(*manager, type);
    if (nextId != Data::TutorialType::None) manager->TryShowTutorial(nextId, nullptr, false, nullptr);
}
