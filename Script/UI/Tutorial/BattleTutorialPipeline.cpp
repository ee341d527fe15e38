/*
 * Runs the battle's tutorial as a chain in which each step hands over the next one as a callback.
 * Start reads the saved progress, Play schedules the first step, and the step methods go through
 * ShowAt when they point at a widget or straight to ShowStep when they don't. The chain advances
 * only when a step's panel calls back, so a step that cannot be shown ends it.
 */
#include "Script/UI/Tutorial/BattleTutorialPipeline.h"

#include "Script/Battle/ChaState.h"
#include "Script/Battle/SceneVariants.h"
#include "Script/UI/Tutorial/TutorialManager.h"
#include "Script/UI/Hud/Hud.h"

ENGINE_REGISTER_TYPE(BattleTutorialPipeline)

using Data::TutorialType;

namespace {
Battle::ChaState* LeftHand() {
    Battle::ChaState* body = Battle::SceneVariants::MainActor();
    return body ? Battle::SceneVariants::GetHand(body->Name(), "左手") : nullptr;
}
} // namespace

void BattleTutorialPipeline::Start() {
    const auto& progress = Manager::TutorialManager::Instance()->tutorialData;
    // Only the first step is checked, so a player who left the chain midway is not offered it
    // again.
    finished = progress && progress->IsFinished(TutorialType::义肢防御机制1);
    if (open) open->SetActive(!finished);
}

void BattleTutorialPipeline::Play() {
    if (finished) return;
    Invoke([this] { Tutorial(); }, 1.0f);
}

void BattleTutorialPipeline::Tutorial() { ShowAt(TutorialType::义肢防御机制1, LeftHand(), "Tutorial", &BattleTutorialPipeline::Tutorial2); }
void BattleTutorialPipeline::Tutorial2() {
    ShowAt(TutorialType::义肢防御机制2, Battle::SceneVariants::MainActor(), "Tutorial", &BattleTutorialPipeline::Tutorial3);
}
void BattleTutorialPipeline::Tutorial3() { ShowStep(TutorialType::义肢防御机制3, nullptr, &BattleTutorialPipeline::Tutorial4); }
void BattleTutorialPipeline::Tutorial4() { ShowStep(TutorialType::义肢防御机制4, nullptr, &BattleTutorialPipeline::Tutorial5); }
void BattleTutorialPipeline::Tutorial5() {
    ShowAt(TutorialType::卡牌使用1, Battle::SceneVariants::MainActor(), "card-list", &BattleTutorialPipeline::Tutorial6);
}
void BattleTutorialPipeline::Tutorial6() { ShowStep(TutorialType::卡牌使用2, nullptr, &BattleTutorialPipeline::Tutorial7); }
void BattleTutorialPipeline::Tutorial7() { ShowStep(TutorialType::卡牌使用3, nullptr, nullptr); }

// Each missing link (fighter, Hud, its root, the named widget) returns without using next, so the
// later steps don't appear either.
void BattleTutorialPipeline::ShowAt(TutorialType step, Battle::ChaState* fighter, const std::string& widget, StepMethod next) {
    if (!fighter) return;
    Engine::Ref<Hud> display = fighter->GetGameObject().GetComponent<Hud>();
    if (!display || !display->hud) return;
    Engine::GameObject* found = display->GetHud(&display->hud->GetTransform(), widget);
    if (!found) return;
    ShowStep(step, &found->GetTransform(), next);
}

void BattleTutorialPipeline::ShowStep(TutorialType step, Engine::Transform* target, StepMethod next) {
    std::function<void()> callback;
    if (next) {
        Engine::Ref<BattleTutorialPipeline> self(this);
        // The panel keeps this callback until its step is finished, and the pipeline may be gone
        // by then, hence the checked Ref.
        callback = [self, next] {
            if (self) (self.Get()->*next)();
        };
    }
    Manager::TutorialManager::Instance()->TryShowTutorial(step, target, false, std::move(callback));
}
