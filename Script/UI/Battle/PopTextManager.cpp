/*
 * Creates the floating numbers, texts and skill names over fighters from prefabs. Each public
 * method does nothing without a fighter; otherwise it spawns a label, hands it its content and
 * motion, and appends a record to labels. The record is written even when the template is missing,
 * so the list tells what was requested rather than what appeared. Numbers and texts are moved by
 * UnitPopText, while skill names are moved by an animation that SkillNameLabel, added here, plays
 * and watches.
 */
#include "Script/UI/Battle/PopTextManager.h"

#include <algorithm>

#include "Script/Battle/ChaState.h"
#include "Script/Battle/SceneVariants.h"
#include "Script/Battle/Unit/UnitBindManager.h"
#include "Engine/Core/Instantiate.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Reflection.h"
#include "Engine/Resources/Resources.h"
#include "Engine/UI/Animator.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Script/UI/Battle/SkillNameLabel.h"
#include "Script/UI/Battle/UnitPopText.h"

ENGINE_REGISTER_TYPE(PopTextManager)

namespace {

// Healing takes precedence: a critical heal uses the heal template.
const char* NumberTemplate(bool asHeal, bool asCritical) {
    if (asHeal) return "Prefabs/UI/PopTextHeal";
    return asCritical ? "Prefabs/UI/PopTextCrit" : "Prefabs/UI/PopTextAttack";
}

// Falls back to the fighter's own position when it has no bind manager or no point under this key.
glm::vec3 SkillNameAnchor(const Engine::GameObject& cha) {
    if (auto binds = cha.GetComponent<Battle::UnitBindManager>())
        if (Battle::UnitBindPoint* point = binds->GetBindPointByKey("SkillName")) return point->GetTransform().Position();
    return cha.GetTransform().Position();
}

} // namespace

Battle::ObjectRef PopTextManager::Spawn(std::string_view path) {
    Engine::GameObject* prefab = Engine::Resources::LoadTemplate(path);
    if (!prefab) return {};
    return Engine::Instantiate(*prefab, &GetTransform());
}

void PopTextManager::PopUpNumberOnCharacter(const Battle::ObjectRef& cha, int value, bool asHeal, bool asCritical) {
    if (!cha) return;
    Engine::Random& random = Engine::Random::Global();
    // Scaled by 0.01 below, the spread moves a number by at most 0.5 to 0.8 world units, so 60
    // allows up to 0.6. A heal has spread 0 and stays on the fighter's position, though its sphere
    // draw still advances the global generator.
    const float spread = asHeal ? 0.0f : random.Range(50.0f, 80.0f);
    const glm::vec3 offset = random.InsideUnitSphere() * spread * 0.01f;
    const glm::vec3 at = cha->GetTransform().Position() + offset;
    Battle::ObjectRef label = Spawn(NumberTemplate(asHeal, asCritical));
    // The effect sits at the same scattered point as the number and appears only for objects known
    // as actors. It does not depend on the label having been created.
    if (asCritical && !asHeal && Battle::SceneVariants::GetActor(cha->Name()))
        Battle::SceneVariants::CreateSightEffect("Effect/暴击底", at, 0.0f);
    if (label) {
        if (auto motion = label->GetComponent<UnitPopText>()) {
            // The label rises from the fixed targetPosition and does not follow the fighter,
            // unless that position is exactly zero. The target is needed all the same, because
            // UnitPopText removes a label whose target is gone.
            motion->target = cha;
            motion->targetPosition = at;
        }
        if (auto text = label->GetComponent<Engine::Text>()) text->text = std::to_string(value);
    }
    // Same precedence as in NumberTemplate, so the recorded kind agrees with the template used.
    const Kind kind = asHeal ? Kind::Heal : asCritical ? Kind::Crit : Kind::Attack;
    labels.push_back(Label{kind, std::to_string(value), at, 0, 0.0f, 0.0f, Engine::Color(), {}});
}

void PopTextManager::PopUpStringOnCharacter(const Battle::ObjectRef& cha, const std::string& text, glm::vec3 offset, int size,
                                            float popHeight, float duration) {
    if (!cha) return;
    const glm::vec3 position = cha->GetTransform().Position();
    if (Battle::ObjectRef label = Spawn("Prefabs/UI/PopText")) {
        label->GetTransform().SetPosition(offset + position * 100.0f);
        if (auto motion = label->GetComponent<UnitPopText>()) {
            motion->target = cha;
            // Replaces the template's duration and rise, which number labels keep.
            motion->duration = duration;
            motion->popHeight = popHeight;
            motion->targetPosition = position + offset;
        }
        if (auto shown = label->GetComponent<Engine::Text>()) {
            shown->text = text;
            shown->fontSize = size;
        }
    }
    labels.push_back(Label{Kind::Text, text, position + offset, size, popHeight, duration, Engine::Color(), {}});
}

void PopTextManager::PopupSkillNameOnCharacter(const Battle::ObjectRef& cha, const std::string& skill, Engine::Color color) {
    if (!cha) return;
    Battle::ChaState* fighter = Battle::SceneVariants::GetActor(cha->Name());
    // Only a known actor with this tag gets the rising name; everything else, including an object
    // that is no actor, gets the falling one.
    const std::string animation = fighter && fighter->HasTag("主角") ? "Up" : "Down";
    glm::vec3 anchor = SkillNameAnchor(*cha);
    // A falling name that started at the point above the card would cross the fighter's bars on its way.
    if (animation == "Down") anchor.y = std::min(anchor.y, cha->GetTransform().Position().y + FallingNameStart);
    // One world unit is 100 canvas units, so a height of 1.55 becomes 155.
    const glm::vec3 anchored = anchor * 100.0f;
    if (Battle::ObjectRef label = Spawn("Prefabs/UI/SkillName")) {
        if (auto* rect = dynamic_cast<Engine::RectTransform*>(&label->GetTransform())) rect->SetAnchoredPosition({anchored.x, anchored.y});
        // Read after the anchored position is set, so that writing the depth back keeps the x and
        // y it produced.
        const glm::vec3 local = label->GetTransform().LocalPosition();
        label->GetTransform().SetLocalPosition({local.x, local.y, anchored.z});
        if (auto shown = label->GetComponentInChildren<Engine::Text>(true)) {
            shown->text = skill;
            shown->color = color;
        }
        // If the template holds no animator, the reference is empty and SkillNameLabel removes the
        // label on its next update.
        label->AddComponent<SkillNameLabel>()->Play(label->GetComponentInChildren<Engine::Animator>(true), animation);
    }
    labels.push_back(Label{Kind::SkillName, skill, anchored, 0, 0.0f, 0.0f, color, animation});
}
