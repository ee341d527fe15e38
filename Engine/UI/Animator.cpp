/*
 * Plays keyframed states on its own object: position, scale, rotation, and the alpha or colour of
 * its graphics and sprites. Play picks a state and a time, Update moves the time on through
 * Advance, and both end in Apply, which samples each track and writes the result. Two caches save
 * work: the lists of graphics and sprites are rebuilt when the object's components change, and a
 * finished pose that still stands is not written again.
 */
#include "Engine/UI/Animator.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Reflection.h"
#include "Engine/Core/Time.h"
#include "Engine/Platform/Audience.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace Engine {

ENGINE_REGISTER_TYPE(Animator)

namespace {
// The live ones among targets kept from the object's components.
template <typename T, typename F> void ForEachLive(const std::vector<T*>& targets, F&& apply) {
    for (T* target : targets)
        if (!target->IsDestroyed()) apply(*target);
}

// Whether the state writes its object's graphics (alpha or colour) rather than only its transform.
bool AnimatesGraphics(const AnimationState& state) {
    return std::any_of(state.tracks.begin(), state.tracks.end(), [](const AnimationTrack& track) {
        return track.property == AnimatedProperty::Alpha || track.property == AnimatedProperty::Color;
    });
}
} // namespace

void AnimationKey::DeclareFields(FieldList<AnimationKey>& fields) {
    fields.Add("time", &AnimationKey::time).Add("value", &AnimationKey::value);
}

void AnimationTrack::DeclareFields(FieldList<AnimationTrack>& fields) {
    fields.Add("property", &AnimationTrack::property).Add("keys", &AnimationTrack::keys);
}

void AnimationState::DeclareFields(FieldList<AnimationState>& fields) {
    fields.Add("name", &AnimationState::name)
        .Add("length", &AnimationState::length)
        .Add("loop", &AnimationState::loop)
        .Add("speed", &AnimationState::speed)
        .Add("tracks", &AnimationState::tracks);
}

void Animator::DeclareFields(FieldList<Animator>& fields) {
    fields.Add("states", &Animator::states)
        .Add("defaultState", &Animator::defaultState)
        .Add("speed", &Animator::speed)
        .Add("useUnscaledTime", &Animator::useUnscaledTime);
}

// Expects keys in ascending time. Before the first and after the last key the value is held, and a
// track without keys gives zeros.
glm::vec4 AnimationTrack::Sample(float seconds) const {
    if (keys.empty()) return glm::vec4(0.0f);
    if (seconds <= keys.front().time) return keys.front().value;
    if (seconds >= keys.back().time) return keys.back().value;
    // The first key later than seconds; the two returns above ensure that it exists and has a
    // predecessor. For keys at 0, 1 and 3 and seconds = 1.5, a is the key at 1, b the one at 3,
    // and the weight is 0.25.
    auto next = std::upper_bound(keys.begin(), keys.end(), seconds,
                                 [](float t, const AnimationKey& key) { return t < key.time; });
    const AnimationKey& b = *next;
    const AnimationKey& a = *(next - 1);
    float span = b.time - a.time;
    return span > 0.0f ? glm::mix(a.value, b.value, (seconds - a.time) / span) : b.value;
}

const AnimationState* Animator::Current() const {
    // The range check covers both -1, when nothing has been played, and a states list that has
    // become shorter.
    return _current >= 0 && _current < int(states.size()) ? &states[_current] : nullptr;
}

bool Animator::HasState(const std::string& state) const {
    return std::any_of(states.begin(), states.end(), [&](const AnimationState& s) { return s.name == state; });
}

void Animator::Play(const std::string& state, std::optional<float> normalizedTime) {
    auto found = std::find_if(states.begin(), states.end(), [&](const AnimationState& s) { return s.name == state; });
    if (found == states.end()) {
        Log::Warning("Animator on " + GetGameObject().Name() + ": no state \"" + state + "\"");
        return;
    }
    int index = int(found - states.begin());
    // Asking for the current state again lets it run on, so callers may repeat Play freely;
    // passing a time, even 0, restarts it there.
    if (index == _current && !normalizedTime) return;
    _current = index;
    // A normalized time of 0.5 in a state of length 2 starts at 1 second.
    _time = normalizedTime.value_or(0.0f) * found->length;
    // Poses the object at once instead of leaving the old pose up until the next Update.
    Apply();
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo() const {
    const AnimationState* state = Current();
    if (!state) return {};
    // _time is not wrapped, so a looping state counts its rounds: 5 seconds at length 2 gives 2.5.
    // A state without length reports 1, as if finished.
    float normalized = state->length > 0.0f ? _time / state->length : 1.0f;
    return {state->name, normalized, state->length, state->loop};
}

void Animator::Start() {
    // A state chosen by Play before Start wins over the default.
    if (_current < 0 && !defaultState.empty()) Play(defaultState);
}

void Animator::Update() { Advance(useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime()); }

void Animator::Advance(float seconds) {
    const AnimationState* state = Current();
    if (!state) return;
    // The two speeds multiply: 0.1 s at 2 and 0.5 adds 0.1. Time moves on even when Apply then
    // writes nothing, so a later write lands where the state would have been anyway.
    _time += seconds * speed * state->speed;
    Apply();
}

void Animator::KeepTargetsCurrent() {
    const GameObject& object = GetGameObject();
    // The component scan runs again just when the object or its change count differs from the last
    // one seen.
    if (_seenObject == &object && _seenChanges == object.ComponentChanges()) return;
    _seenObject = &object;
    _seenChanges = object.ComponentChanges();
    _graphics.clear();
    _sprites.clear();
    for (const auto& component : object.Components()) {
        if (Graphic* graphic = FastCast<Graphic>(component.get())) _graphics.push_back(graphic);
        if (SpriteRenderer* sprite = FastCast<SpriteRenderer>(component.get())) _sprites.push_back(sprite);
    }
}

// True while the transform still has exactly the values left by the finished state. If other code
// has moved it since, the comparison fails and Apply writes the pose again.
bool Animator::HoldsFinishedPose(const AnimationState& state) const {
    const Transform& transform = GetTransform();
    return _heldState == &state && !state.loop && _time >= state.length && transform.LocalPosition() == _heldPosition &&
           transform.LocalEulerAngles() == _heldAngles && transform.LocalScale() == _heldScale;
}

void Animator::RememberPose(const AnimationState& state) {
    // Cleared first, so that the early return below leaves no stale pose to be taken for a
    // finished one.
    _heldState = nullptr;
    const Transform& transform = GetTransform();
    // Only plain transforms: a rectangle is placed again from its parent, and graphics are not kept.
    if (state.loop || _time < state.length || FastCast<const RectTransform>(&transform) || AnimatesGraphics(state)) return;
    _heldState = &state;
    // Read back from the transform rather than taken from the samples, so the later exact
    // comparison is with the values it really reports, including those no track writes.
    _heldPosition = transform.LocalPosition();
    _heldAngles = transform.LocalEulerAngles();
    _heldScale = transform.LocalScale();
}

void Animator::Apply() {
    const AnimationState* state = Current();
    if (!state || (onlySeen && !Audience::Present()) || HoldsFinishedPose(*state)) return;
    // Has to come before the tracks are written, since the Alpha and Color cases go through these
    // lists; states that move just the transform skip the scan.
    if (AnimatesGraphics(*state)) KeepTargetsCurrent();
    float at = _time;
    // A loop of length 2 at 5 seconds samples at 1. Without looping, time stops at the length, so
    // keys beyond it are not reached.
    if (state->loop && state->length > 0.0f) at = std::fmod(_time, state->length);
    else at = std::min(_time, state->length);
    Transform& transform = GetTransform();
    // Tracks are written in list order and a later one wins: a Color track after an Alpha track
    // replaces the alpha too.
    for (const AnimationTrack& track : state->tracks) {
        glm::vec4 v = track.Sample(at);
        switch (track.property) {
        case AnimatedProperty::Position:
            // A rectangle is placed by its anchored position, and z is dropped.
            if (auto* rect = FastCast<RectTransform>(&transform)) rect->SetAnchoredPosition({v.x, v.y});
            else transform.SetLocalPosition({v.x, v.y, v.z});
            break;
        case AnimatedProperty::Scale:
            transform.SetLocalScale({v.x, v.y, v.z});
            break;
        case AnimatedProperty::Rotation:
            transform.SetLocalEulerAngles({v.x, v.y, v.z});
            break;
        case AnimatedProperty::Alpha:
            // Just x of the key is used, and red, green and blue keep their values.
            ForEachLive(_graphics, [&](Graphic& graphic) { graphic.color.a = v.x; });
            ForEachLive(_sprites, [&](SpriteRenderer& sprite) { sprite.color.a = v.x; });
            break;
        case AnimatedProperty::Color:
            ForEachLive(_graphics, [&](Graphic& graphic) { graphic.color = {v.r, v.g, v.b, v.a}; });
            ForEachLive(_sprites, [&](SpriteRenderer& sprite) { sprite.color = {v.r, v.g, v.b, v.a}; });
            break;
        }
    }
    // Comes last, because it records the transform as the tracks have left it.
    RememberPose(*state);
}

} // namespace Engine
