/*
 * Holds the running state of a carried buff: ChaState::AddBuff creates or refreshes it, and
 * BuffClock ages, ticks and expires it.
 */
#pragma once
#include "Engine/Core/Any.h"
#include <cstdint>
#include "Script/Battle/Buff/BuffModel.h"
#include "Script/Battle/Core/ObjectRef.h"

namespace Battle {

// One buff carried by one fighter.
class BuffObj {
public:
    BuffModel model;  // the buff's own copy: scripts may change it
    float duration = 0.0f;
    // Stops only the countdown of duration; a stack below one still ends the buff.
    bool permanent = false;
    std::int32_t stack = 0;
    ObjectRef caster;
    ObjectRef carrier;
    float timeElapsed = 0.0f;
    // Goes up after the onTick hook has run, so the first tick sees 0.
    std::int32_t ticked = 0;
    float tickTime = 0.0f;
    ParamMap buffParam;
    Engine::Any param;

    BuffObj(BuffModel model, ObjectRef caster, ObjectRef carrier, float duration, std::int32_t stack,
            bool permanent = false, const ParamMap* buffParam = nullptr, Engine::Any param = {})
        : model(std::move(model)), duration(duration), permanent(permanent), stack(stack), caster(std::move(caster)),
          carrier(std::move(carrier)), param(std::move(param)) {
        if (buffParam) this->buffParam = *buffParam;
    }
};

} // namespace Battle
