#pragma once
#include <deque>
#include <vector>
#include <glm/glm.hpp>
#include "Engine/Core/Component.h"
#include "Engine/Core/Reflection.h"
#include "Engine/Core/Routine.h"
#include "Script/Data/CardInfo.h"
#include "Script/UI/CardView.h"

namespace Battle {
class ChaState;
}

// The battle hand: deals the deck, shows up to four cards in slots under the body, previews the next
// card and puts each used card at the back of the queue while the front card takes its slot.
class HandCardList : public Engine::Component {
public:
    static constexpr int kHandSize = 4;

    // The cards in hand, by slot, and the cards waiting for a slot; shared by every battle.
    inline static std::vector<Data::CardInfoPtr> handCards;
    inline static std::deque<Data::CardInfoPtr> cardQueue;

    Engine::Ref<Engine::GameObject> cardTemplate;
    Engine::Ref<Engine::Transform> listRoot;
    Engine::Ref<Manager::CardView> next;
    Engine::Ref<Battle::ChaState> cs;

    void Setup(Engine::Transform* hud, Battle::ChaState* cs);
    void DeckLoaded();
    void AddCardToDeck();
    void _AddCardToDeck(Engine::Transform& node, int index);
    void UpdateNext();
    void OnUsedCard(glm::vec3 position, int cardId, Data::CardInfoPtr cardInfo);

    // Queues the used card and moves the queue's front card into the slot; null for a slot that does not exist.
    static Data::CardInfoPtr LoadNext(int index, const Data::CardInfoPtr& cardInfo);
    // Empties the queue; battle set-up clears it directly, so nothing calls it.
    static void ClearQueue() { cardQueue.clear(); }
    // Slot x positions in list units: -249, -83, 83, 249.
    static int SlotX(int index) { return index * 166 - 249; }

    static void DeclareFields(Engine::FieldList<HandCardList>& f) {
        f.Add("cardTemplate", &HandCardList::cardTemplate).Add("listRoot", &HandCardList::listRoot).Add("next", &HandCardList::next);
    }

private:
    Engine::Routine UsedCardCycle(glm::vec3 position, int cardId, Data::CardInfoPtr cardInfo);
    void PlayUsedEffect(glm::vec3 position);
    void DrawAboveOtherDisplays();

    glm::vec2 _anchoredPosition{0.0f};
    Engine::Ref<Engine::Transform> _hud;
};
