#pragma once
#include "Engine/Core/Any.h"
#include <cstdint>
#include "Script/Battle/Buff/BuffModel.h"
#include "Script/Battle/Core/ObjectRef.h"

namespace Battle {

// A request to add a buff to a fighter or change the one it carries.
struct AddBuffInfo {
    ObjectRef caster;
    ObjectRef target;
    BuffModel buffModel;
    std::int32_t addStack = 0;
    bool durationSetTo = true;
    bool permanent = false;
    float duration = 0.0f;
    ParamMapRef buffParam;  // held by reference; copied only when a buff takes it
    Engine::Any param;

    AddBuffInfo() = default;
    AddBuffInfo(BuffModel model, ObjectRef caster, ObjectRef target, std::int32_t stack, float duration,
                bool durationSetTo = true, bool permanent = false, ParamMapRef buffParam = nullptr,
                Engine::Any param = {})
        : caster(std::move(caster)), target(std::move(target)), buffModel(std::move(model)), addStack(stack),
          durationSetTo(durationSetTo), permanent(permanent), duration(duration), buffParam(std::move(buffParam)),
          param(std::move(param)) {}
};

} // namespace Battle
