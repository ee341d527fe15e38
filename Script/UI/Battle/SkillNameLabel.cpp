/*
 * Starts an animation state on a label, then checks it each frame and destroys the label's whole
 * object once the state is nearly over or cannot be played. Play has to come before the first
 * Update, which removes a label without an animator.
 */
#include "Script/UI/Battle/SkillNameLabel.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Reflection.h"
#include "Engine/Core/World.h"

ENGINE_REGISTER_TYPE(SkillNameLabel)

void SkillNameLabel::Play(Engine::Ref<Engine::Animator> animator, const std::string& state) {
    _animator = animator;
    _state = state;
    if (_animator) _animator->Play(state, 0.0f);
}

void SkillNameLabel::Update() {
    // Without its animation the label would hang on screen for ever.
    if (!_animator || !_animator->HasState(_state)) {
        Engine::Destroy(&GetGameObject());
        return;
    }
    Engine::AnimatorStateInfo info = _animator->GetCurrentAnimatorStateInfo();
    // The name check keeps the progress of another state from ending the label.
    if (info.IsName(_state) && info.normalizedTime >= kEndAt) Engine::Destroy(&GetGameObject());
}
