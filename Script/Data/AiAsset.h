#pragma once
#include <glm/vec2.hpp>

#include "Script/Battle/Core/Handles.h"
#include "Engine/Core/Object.h"
#include "Script/Core/AssetBase.h"

namespace Battle { class ChaState; }

namespace Config {

// An alternative enemy skill chooser; nothing uses it.
class AiAsset : public GameUtility::AssetBase {
public:
    int power = 9;
    glm::vec2 attackRange{0, 0};
    float daze = 0;

    void Init(Battle::ChaState& state);
    Battle::ChaState* chaState() const;
    // A skill the fighter can pay for from the boss's power now, or none; heals only when hurt.
    Battle::SkillObjRef TryRandomSkill();
    void Tick() {}
    void WhatToDo() {}

    static void DeclareFields(Engine::FieldList<AiAsset>& f) {
        AssetBase::DeclareFields(f);
        f.Add("power", &AiAsset::power).Add("attackRange", &AiAsset::attackRange).Add("daze", &AiAsset::daze);
    }

private:
    Engine::Ref<Battle::ChaState> _chaState;
};

} // namespace Config
