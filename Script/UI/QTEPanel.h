#pragma once
#include <string>
#include <vector>
#include "Engine/Core/Reflection.h"
#include "Script/UI/CardView.h"
#include "Script/UI/UIBase.h"
#include "UI/Hand/Draggable.h"

namespace Battle {
class ChaState;
}

// The quick-time prompt: shows a follow-up skill as a card for a short time; a press in time
// appends it to the fighter, a press it cannot pay for or no press just closes the prompt.
class QTEPanel : public Manager::UIBase {
public:
    struct Offer {
        Battle::ChaState* cs;
        std::string skilling;
        std::string skill;
        int level;
    };

    Engine::Ref<Manager::CardView> cardView;
    Engine::Ref<Draggable> draggable;

    // Pushes a new prompt on the tip layer; every offer is also kept in order for the battle's log.
    static void Show(Battle::ChaState* cs, const std::string& skilling, const std::string& skill, int level);
    static std::vector<Offer>& Offers();

    void OnStart(const Engine::AnyArray& args) override;
    // A prompt uncovered again would otherwise never close: it binds its press and restarts its time-out.
    void OnResume() override;
    void AppendSkill();
    bool Enough() const { return _enough; }

    static void DeclareFields(Engine::FieldList<QTEPanel>& f) {
        f.Add("cardView", &QTEPanel::cardView).Add("draggable", &QTEPanel::draggable);
    }

protected:
    void OnDisable() override;

private:
    void SetCard();
    void BindPress();
    void UnbindPress();
    void StartTimeOut();
    bool PayableByBody() const;

    Engine::Ref<Battle::ChaState> _cs;
    std::string _skilling;
    std::string _skill;
    int _level = 1;
    float _qteTime = -1.0f;
    bool _enough = false;
};
