#pragma once
#include <string>
#include <string_view>
#include <vector>
#include <glm/vec3.hpp>
#include "Engine/Math/Color.h"
#include "Script/Battle/Core/ObjectRef.h"
#include "Engine/Core/Component.h"

// Makes the floating numbers, texts and skill names over fighters as children of its canvas;
// each request is also kept in `labels` so the battle's log can read what was shown.
class PopTextManager : public Engine::Component {
public:
    enum class Kind { Heal, Crit, Attack, Text, SkillName };
    // How far above a fighter's centre (world units) a falling skill name starts at most: inside the
    // card, below the bars drawn over it.
    static constexpr float FallingNameStart = 0.55f;
    struct Label {
        Kind kind;
        std::string text;
        glm::vec3 position;
        int size = 0;
        float popHeight = 0.0f;
        float duration = 0.0f;
        Engine::Color color;
        std::string animation;
    };

    std::vector<Label> labels;

    void PopUpNumberOnCharacter(const Battle::ObjectRef& cha, int value, bool asHeal, bool asCritical);
    void PopUpStringOnCharacter(const Battle::ObjectRef& cha, const std::string& text, glm::vec3 offset, int size,
                                float popHeight, float duration);
    void PopupSkillNameOnCharacter(const Battle::ObjectRef& cha, const std::string& skill, Engine::Color color);

private:
    // A new label from its template under this canvas; absent when the template is missing.
    Battle::ObjectRef Spawn(std::string_view path);
};
