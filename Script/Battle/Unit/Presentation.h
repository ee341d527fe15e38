#pragma once
#include <functional>
#include "Engine/Core/Component.h"
#include "Engine/Core/Reflection.h"
#include "Engine/Tween/Tween.h"

namespace Battle {

// The length of an effect; effect templates without one are refused.
class SightEffect : public Engine::Component {
public:
    float duration = 0.0f;
    static void DeclareFields(Engine::FieldList<SightEffect>& f) { f.Add("duration", &SightEffect::duration); }

protected:
    // An effect is only looked at: its animators' poses need writing only while somebody watches.
    void Awake() override;
};

// Destroys its object after a time of unpaused fixed steps.
class UnitRemover : public Engine::Component {
public:
    float duration = 1.0f;
    static void DeclareFields(Engine::FieldList<UnitRemover>& f) { f.Add("duration", &UnitRemover::duration); }
    void FixedUpdate() override;
};

// Marks the child that holds a unit's look.
class ViewContainer : public Engine::Component {};

// A material fill driven by a float: the card back during a revive.
class SpriteFill : public Engine::Component {
public:
    float progress = 0.0f;
    void Fill(float value) { progress = value; }
    void LateUpdate() override;
    // From start to end over duration seconds, linearly; finished runs at the end.
    void Fill(float start, float end, float duration, std::function<void()> finished);
};

// The card flip of a fighter's view.
class ChaFlip : public Engine::Component {
public:
    // Tweens the object's local x scale to end, then calls finished.
    void Flip(float end, float duration, std::function<void()> finished);
};

} // namespace Battle
