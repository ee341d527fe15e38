#pragma once
#include <memory>
#include <vector>

#include "Engine/Tween/TweenCore.h"

namespace Engine {

// Plays appended tweens one after the other; time left over by one flows into the next.
class SequenceTween : public TweenCore {
public:
    void Append(std::shared_ptr<TweenCore> tween);

    bool TargetGone() const override;
    float Step(float dt) override;
    bool CompleteNow(bool withCallbacks) override;

protected:
    void Apply(float) override {}

private:
    std::vector<std::shared_ptr<TweenCore>> _children;
    std::size_t _current = 0;
};

} // namespace Engine
