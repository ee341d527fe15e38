/*
 * Finds the fighter's state by its object's name, then copies health or power into a text and a
 * fill image. Update calls Refresh only with an audience, and hpNode and powerNode choose what is
 * shown. Health is a plain fraction, while the power bar adds a part that grows with time.
 */
#include "Script/UI/Hud/PlayerStateListener.h"
#include <algorithm>
#include <string>
#include "Script/Battle/SceneVariants.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Engine/Platform/Audience.h"

ENGINE_REGISTER_TYPE(PlayerStateListener)

namespace {

// One pip's worth of bar every 2 seconds.
constexpr float kCreepPerSecond = 0.5f / 10.0f;
constexpr float kPips = 10.0f;

} // namespace

void PlayerStateListener::Update() {
    // The bars and numbers are read by nobody but a viewer.
    if (Engine::Audience::Present()) Refresh(Engine::Time::deltaTime());
}

void PlayerStateListener::Refresh(float frameTime) {
    if (!playerObject || !FindFighter()) return;
    const Battle::ChaState& fighter = *playerState;
    // Both use the same text and fill, so with both nodes set power is written last and stays.
    if (hpNode) ShowHealth(fighter);
    if (powerNode) ShowPower(fighter, frameTime);
}

bool PlayerStateListener::FindFighter() {
    // Looked up again on each refresh until found, then kept.
    if (!playerState) playerState = Battle::SceneVariants::GetActor(playerObject->Name());
    return static_cast<bool>(playerState);
}

Engine::Image* PlayerStateListener::Fill() {
    if (!fill)
        if (Engine::Transform* child = GetTransform().Find("fill")) fill = child->GetGameObject().GetComponent<Engine::Image>();
    return fill.Get();
}

void PlayerStateListener::ShowHealth(const Battle::ChaState& fighter) {
    const int hp = fighter.resource->hp;
    if (text) text->text = std::to_string(hp);
    const int maxHp = fighter.property().hp;
    // A fighter without maximum health shows an empty bar rather than a broken one.
    if (Engine::Image* bar = Fill()) bar->fillAmount = maxHp > 0 ? std::clamp(float(hp) / float(maxHp), 0.0f, 1.0f) : 0.0f;
}

void PlayerStateListener::ShowPower(const Battle::ChaState& fighter, float frameTime) {
    const int power = fighter.resource->power;
    if (text) text->text = std::to_string(power);
    // A change of power restarts the creep. Power held at 3 starts near 0.3 and reaches about 0.35
    // after one second, as 0.05 is added per second.
    if (float(power) != lastPower) delta = 0.0f;
    lastPower = float(power);
    delta += frameTime * kCreepPerSecond;
    if (Engine::Image* bar = Fill()) {
        bar->fillAmount = std::clamp(float(power) / kPips + delta, 0.0f, 1.0f);
    } else if (!_reportedMissingFill) {
        // ShowPower can run every frame, so the flag keeps the error to one per widget.
        _reportedMissingFill = true;
        Engine::Log::Error("power widget '" + GetGameObject().Name() + "' has no child \"fill\"");
    }
    Engine::Transform& pips = *powerNode;
    // Power 3 turns on children 0, 1 and 2 and turns off the rest.
    for (int i = 0; i < pips.ChildCount(); ++i) pips.GetChild(i)->GetGameObject().SetActive(i < power);
}
