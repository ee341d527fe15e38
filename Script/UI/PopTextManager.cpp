/*
 * Turns battle events into entries of the labels list: numbers, free text and skill names, each
 * placed from the character's position at the time of the call. A null character adds nothing.
 */
#include "UI/PopTextManager.h"
#include "Battle/ChaState.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Reflection.h"

ENGINE_REGISTER_TYPE(PopTextManager)
#include "Battle/SceneVariants.h"

void PopTextManager::PopUpNumberOnCharacter(const Battle::ObjectRef& cha, int value, bool asHeal, bool asCritical) {
    if (!cha) return;
    glm::vec3 at = cha->GetTransform().Position();
    Kind kind = Kind::Heal;
    if (!asHeal) {
        kind = asCritical ? Kind::Crit : Kind::Attack;
        // Damage numbers are scattered by at most 0.8 units so that quick hits do not cover each
        // other; heals stay at the character's position.
        at += Engine::Random::Global().InsideUnitSphere() * Engine::Random::Global().Range(0.5f, 0.8f);
        // The critical effect uses the scattered position, so it sits with its number.
        if (asCritical && Battle::SceneVariants::GetActor(cha->Name())) Battle::SceneVariants::CreateSightEffect("Effect/暴击底", at, 0.0f);
    }
    labels.push_back(Label{kind, std::to_string(value), at, 0, 0.0f, 0.0f, Engine::Color(), {}});
}

void PopTextManager::PopUpStringOnCharacter(const Battle::ObjectRef& cha, const std::string& text, glm::vec3 offset, int size,
                                            float popHeight, float duration) {
    if (!cha) return;
    labels.push_back(Label{Kind::Text, text, cha->GetTransform().Position() + offset, size, popHeight, duration, Engine::Color(), {}});
}

void PopTextManager::PopupSkillNameOnCharacter(const Battle::ObjectRef& cha, const std::string& skill, Engine::Color color) {
    if (!cha) return;
    Battle::ChaState* fighter = Battle::SceneVariants::GetActor(cha->Name());
    const std::string animation = fighter && fighter->HasTag("主角") ? "Up" : "Down";
    // Unlike the other labels, this position is scaled by 100: (1.5, 2, 0) is stored as (150, 200,
    // 0).
    labels.push_back(Label{Kind::SkillName, skill, cha->GetTransform().Position() * 100.0f, 0, 0.0f, 0.0f, color, animation});
}
