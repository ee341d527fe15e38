#pragma once
#include <glm/glm.hpp>
#include "Script/Battle/Core/Handles.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Reflection.h"
#include "Script/Data/CardInfo.h"
#include "Script/UI/CardView.h"
#include "Script/UI/Hand/Draggable.h"
#include "Script/UI/Common/UIGrayGroup.h"

namespace Battle {
class ChaState;
}

// One card cell of the hand: dragged above the safe line it casts its skill with the hand on the
// side where it is let go, paid from the body's power; otherwise it returns to its slot.
class BattleCard : public Engine::Component {
public:
    // Pointer world x at which the left hand's range ends and the right hand's begins.
    static constexpr float kHandSplitX = -0.66f;

    Engine::Ref<UIGrayGroup> grayGroup;
    Engine::Ref<Draggable> draggable;
    Engine::Ref<Manager::CardView> cardView;

    int CardId = 0;
    Data::CardInfoPtr cardInfo;
    Battle::SkillObjRef skill;
    // The body between drags, the chosen hand from a release on.
    Engine::Ref<Battle::ChaState> cs;
    glm::vec2 originPos{0.0f};
    // The scene's "safe-line" and the hand range indicators "range-left" and "range-right".
    Engine::Ref<Engine::Transform> useLine;
    Engine::Ref<Engine::Transform> left;
    Engine::Ref<Engine::Transform> right;

    Engine::Event<glm::vec3, int, Data::CardInfoPtr> OnUsedCard;
    Engine::Event<> Draging;
    Engine::Event<> DragEnd;

    void Setup(Battle::ChaState* cs, const Data::CardInfoPtr& cardInfo);
    void OnCostChanged(Battle::SkillObj& skill);
    bool CanCastSkill() const;
    bool CastSkill();
    // Whether this card has been cast; a used cell only waits for its removal.
    bool Used() const { return _used; }

    static void DeclareFields(Engine::FieldList<BattleCard>& f) {
        f.Add("grayGroup", &BattleCard::grayGroup).Add("draggable", &BattleCard::draggable).Add("cardView", &BattleCard::cardView);
    }

protected:
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    void OnDrag();
    void OnEndDrag();
    void _DestoryThis();
    void Subscribe();
    void UnsubscribeCost();
    void ShowRanges(bool showLeft, bool showRight);
    bool AboveUseLine() const;
    float PointerWorldX() const;
    Engine::Transform* FindScene(Engine::Ref<Engine::Transform>& cached, const char* name);
    Battle::ChaState* ChosenHand(float pointerX) const;

    int _costSubscription = -1;
    bool _used = false;
};
