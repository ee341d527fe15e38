#pragma once
#include "Engine/Core/Component.h"

#include <glm/glm.hpp>

#include <optional>
#include <string>
#include <vector>

namespace Engine {

template <typename T> class FieldList;
class Graphic;
class SpriteRenderer;

// One key of an animated property: seconds into the state and the value (x, y, z for vectors,
// r, g, b, a for colours, x alone for alpha).
struct AnimationKey {
    float time = 0.0f;
    glm::vec4 value{0.0f};
    static void DeclareFields(FieldList<AnimationKey>& fields);
};

enum class AnimatedProperty { Position = 0, Scale = 1, Alpha = 2, Color = 3, Rotation = 4 };

// Keys of one property, interpolated linearly and held before the first and after the last.
struct AnimationTrack {
    AnimatedProperty property = AnimatedProperty::Position;
    std::vector<AnimationKey> keys;
    static void DeclareFields(FieldList<AnimationTrack>& fields);
    glm::vec4 Sample(float seconds) const;
};

// A named animation: its length in seconds, whether it loops, and its tracks.
struct AnimationState {
    std::string name;
    float length = 1.0f;
    bool loop = false;
    float speed = 1.0f;
    std::vector<AnimationTrack> tracks;
    static void DeclareFields(FieldList<AnimationState>& fields);
};

// Where the current state is: normalised time counts whole plays (1.5 is halfway through the second).
struct AnimatorStateInfo {
    std::string name;
    float normalizedTime = 0.0f;
    float length = 0.0f;
    bool loop = false;
    bool IsName(const std::string& state) const { return name == state; }
};

// Plays named states on its object: position (anchored position on interface objects), scale,
// rotation, and the alpha or colour of its graphics and sprite renderers.
class Animator : public Component {
public:
    static void DeclareFields(FieldList<Animator>& fields);

    std::vector<AnimationState> states;
    // Played on start when nothing else was asked for.
    std::string defaultState;
    float speed = 1.0f;
    bool useUnscaledTime = false;
    // Set on an effect's look, which nothing but the screen reads: with nobody watching its pose is
    // left unwritten, while its clock runs on for whoever waits on it.
    bool onlySeen = false;

    // Starts a state at a normalised time; without one, a state already playing carries on.
    // An unknown name is logged and changes nothing.
    void Play(const std::string& state, std::optional<float> normalizedTime = std::nullopt);
    bool HasState(const std::string& state) const;
    AnimatorStateInfo GetCurrentAnimatorStateInfo() const;
    // Advances by seconds of animation time and applies the pose.
    void Advance(float seconds);

protected:
    void Start() override;
    void Update() override;

private:
    const AnimationState* Current() const;
    void Apply();

    // The graphics and sprite renderers the alpha and colour tracks write to, found again only
    // when the object's components change.
    void KeepTargetsCurrent();

    // Whether the transform still holds the pose a finished state wrote last; that pose is the same
    // every frame after, so it is written again only when something else has moved the transform.
    bool HoldsFinishedPose(const AnimationState& state) const;
    void RememberPose(const AnimationState& state);

    int _current = -1;
    float _time = 0.0f;
    const AnimationState* _heldState = nullptr;
    glm::vec3 _heldPosition{0.0f}, _heldAngles{0.0f}, _heldScale{1.0f};
    const GameObject* _seenObject = nullptr;
    unsigned _seenChanges = 0;
    std::vector<Graphic*> _graphics;
    std::vector<SpriteRenderer*> _sprites;
};

} // namespace Engine
