/*
 * Runs the battle hand as a cycle between slots and a queue. Setup deals a shuffled deck into
 * handCards and cardQueue, then builds the cells and the preview. When a cell reports a cast
 * through OnUsedCard, a coroutine plays the effect, waits briefly, swaps the used card for the
 * queue's front, refreshes the preview and builds a new cell in the same slot. Both containers are
 * static and outlast the component. The slot index is also the cell's CardId, which leads a used
 * cell back to its place.
 */
#include "Script/UI/Hand/HandCardList.h"

#include <algorithm>
#include "Script/Battle/ChaState.h"
#include "Script/Battle/Core/BattleAudio.h"
#include "Script/Battle/Core/Timers.h"
#include "Script/Battle/Skill/SkillObj.h"
#include "Script/Battle/Unit/EffectPlayer.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Instantiate.h"
#include "Engine/Core/Log.h"
#include "Engine/Resources/Resources.h"
#include "Engine/UI/Canvas.h"
#include "Engine/Tween/TweenManager.h"
#include "Engine/UI/RectTransform.h"
#include "Script/Core/Utility.h"
#include "Script/Data/DataManager.h"
#include "Script/UI/ListUIHelper.h"
#include "Script/UI/Hand/BattleCard.h"

ENGINE_REGISTER_TYPE(HandCardList)

namespace {

constexpr float kUnfoldSeconds = 0.2f;
constexpr float kPreviewScale = 0.6f;
// The new card unfolds just before the used one disappears.
constexpr float kRefillRealSeconds = 0.08f;
const char* const kUsedEffect = "prefabs/Effect/ui/u_卡牌使用";
const char* const kUsedState = "kapaishiyong";
// Somewhat longer than the used-card animation.
constexpr float kUsedEffectRealSeconds = 0.6f;
// Above the fighters' displays (10) and the used-card effect (5).
constexpr int kHandSortingOrder = 20;

// Sets the x scale at once to 0 and unfolds it to `to`.
void Unfold(Engine::Transform& node, glm::vec3 folded, float to) {
    node.SetLocalScale(folded);
    Engine::Transform* target = &node;
    Engine::TweenManager::To<float>(
        target, [target] { return target->LocalScale().x; },
        [target](float x) {
            // The scale is read anew at each step so that only x is driven; y and z keep whatever
            // they hold at that moment.
            glm::vec3 scale = target->LocalScale();
            target->SetLocalScale(glm::vec3(x, scale.y, scale.z));
        },
        to, kUnfoldSeconds)
        .SetEase(Engine::Ease::InQuad);
}

} // namespace

void HandCardList::Setup(Engine::Transform* hud, Battle::ChaState* owner) {
    if (auto* rect = dynamic_cast<Engine::RectTransform*>(&GetTransform())) _anchoredPosition = rect->AnchoredPosition();
    _hud = Engine::Ref<Engine::Transform>(hud);
    cs = Engine::Ref<Battle::ChaState>(owner);
    DrawAboveOtherDisplays();
    // The deal must come first, because AddCardToDeck makes as many cells as handCards holds.
    DeckLoaded();
    AddCardToDeck();
}

// A held card travels over the other fighters' bars and buff icons, so the display that carries
// the hand is drawn after theirs.
void HandCardList::DrawAboveOtherDisplays() {
    Engine::Ref<Engine::Canvas> canvas = GetGameObject().GetComponentInParent<Engine::Canvas>();
    if (!canvas) return;
    Engine::Canvas& root = canvas->RootCanvas();
    // Taking the larger value means a display already ordered above 20 is not lowered.
    root.sortingOrder = std::max(root.sortingOrder, kHandSortingOrder);
}

void HandCardList::DeckLoaded() {
    // The hand is dealt anew every battle, so a deck without cards does not inherit the last one's.
    handCards.clear();
    std::vector<Data::CardInfoPtr> cards;
    // Empty entries are dropped before the shuffle, so they take up neither a slot nor a place in
    // the queue.
    for (const Data::CardInfoPtr& card : Manager::DataManager::CardInfos())
        if (card && !card->IsNull()) cards.push_back(card);
    if (cards.empty()) return;
    cards = GameUtility::Utility::RandomSort(cards);
    // Ten cards give four in hand and six queued; three cards fill three slots and queue none.
    const size_t inHand = std::min(cards.size(), size_t(kHandSize));
    handCards.assign(cards.begin(), cards.begin() + long(inHand));
    // Appends to the static queue without emptying it, so cards still waiting there would be drawn
    // before these.
    cardQueue.insert(cardQueue.end(), cards.begin() + long(inHand), cards.end());
}

void HandCardList::AddCardToDeck() {
    if (!listRoot || !cardTemplate) {
        Engine::Log::Error("HandCardList: the card-list widget needs listRoot and cardTemplate");
        return;
    }
    Engine::Ref<HandCardList> self(this);
    Manager::ListUIHelper::CreateListView(
        *listRoot, cardTemplate->GetTransform(), int(handCards.size()),
        [self](Engine::Transform& node, int index) {
            // The list helper keeps this callback, so the component is tested before it is used.
            if (self) self->_AddCardToDeck(node, index);
        },
        true);
    UpdateNext();
}

void HandCardList::_AddCardToDeck(Engine::Transform& node, int index) {
    // Serves both the first deal and each refill; an index without a card in hand leaves the node
    // untouched.
    if (index < 0 || index >= int(handCards.size())) return;
    Unfold(node, glm::vec3(0.0f, 1.0f, 1.0f), 1.0f);
    // Must precede the cell's Setup, which records this position as the one a rejected card
    // returns to.
    if (auto* rect = dynamic_cast<Engine::RectTransform*>(&node)) rect->SetAnchoredPosition(glm::vec2(float(SlotX(index)), 0.0f));
    const Data::CardInfoPtr& card = handCards[size_t(index)];
    Engine::Ref<Manager::CardView> view = node.GetGameObject().GetComponent<Manager::CardView>();
    if (view) view->SetupAsync(card);
    Engine::Ref<BattleCard> cell = node.GetGameObject().GetComponent<BattleCard>();
    if (!cell) {
        Engine::Log::Error("HandCardList: the card template has no BattleCard");
        return;
    }
    cell->Setup(cs.Get(), card);
    // OnUsedCard hands this number back, and LoadNext uses it as the slot to refill.
    cell->CardId = index;
    cell->OnUsedCard.Remove(this, &HandCardList::OnUsedCard);
    cell->OnUsedCard.Add(this, &HandCardList::OnUsedCard);
    // The learned skill's cost, which grows with use, replaces the card's printed cost.
    if (cell->skill && cell->skill->cost() && view && view->powerText) view->powerText->text = std::to_string(cell->skill->cost()->power);
}

void HandCardList::UpdateNext() {
    if (!next) return;
    // With an empty queue the preview falls back to the first card in hand; if that is missing
    // too, the preview is switched off.
    const Data::CardInfoPtr shown = !cardQueue.empty() ? cardQueue.front() : (handCards.empty() ? nullptr : handCards.front());
    // Nothing dealt, nothing to preview.
    next->GetGameObject().SetActive(shown != nullptr);
    if (!shown) return;
    Unfold(next->GetTransform(), glm::vec3(0.0f, kPreviewScale, kPreviewScale), kPreviewScale);
    next->Setup(shown);
}

Data::CardInfoPtr HandCardList::LoadNext(int index, const Data::CardInfoPtr& cardInfo) {
    if (index < 0 || index >= int(handCards.size())) return nullptr;
    // Pushing before popping means the queue is never empty at front(). With E, F waiting, using A
    // gives E, F, A; E takes the slot and F, A remain. With nothing waiting, A comes straight back
    // to its slot.
    cardQueue.push_back(cardInfo);
    Data::CardInfoPtr front = cardQueue.front();
    cardQueue.pop_front();
    handCards[size_t(index)] = front;
    return front;
}

void HandCardList::OnUsedCard(glm::vec3 position, int cardId, Data::CardInfoPtr cardInfo) {
    // The arguments are passed by value, so the coroutine owns them after the used cell is
    // destroyed.
    StartCoroutine(UsedCardCycle(position, cardId, std::move(cardInfo)));
}

Engine::Routine HandCardList::UsedCardCycle(glm::vec3 position, int cardId, Data::CardInfoPtr cardInfo) {
    PlayUsedEffect(position);
    // Counted in real seconds, so a changed battle speed does not stretch the gap before the
    // refill.
    auto wait = Engine::WaitRealSeconds(kRefillRealSeconds);
    co_await wait;
    if (!listRoot || !cardTemplate) co_return;
    Engine::Ref<Engine::GameObject> cell = Engine::Instantiate(*cardTemplate, listRoot.Get());
    cell->SetActive(true);
    // Has to run before the next two calls: UpdateNext reads the new queue front, and
    // _AddCardToDeck reads the new card from handCards.
    LoadNext(cardId, cardInfo);
    UpdateNext();
    _AddCardToDeck(cell->GetTransform(), cardId);
}

void HandCardList::PlayUsedEffect(glm::vec3 position) {
    Battle::BattleAudio::PlayEffect("box_in");
    Engine::Ref<Engine::GameObject> effect = Engine::Resources::Load<Engine::GameObject>(kUsedEffect);
    // The sound has already started by now, so a missing prefab costs only the visual effect.
    if (!effect) return;
    Engine::Ref<Engine::GameObject> copy = Engine::Instantiate(*effect);
    copy->SetActive(true);
    copy->GetTransform().SetPosition(position);
    copy->AddComponent<Battle::EffectPlayer>()->Play(kUsedState);
    // The effect player waits while the battle is paused; this flourish must not outlive its moment
    // (an ending battle would leave it frozen under the result panel).
    Engine::Ref<Engine::GameObject> shown = copy;
    Battle::Timers::After(copy.Get(), kUsedEffectRealSeconds, true, [shown] {
        // The copy may be gone before the timer fires, hence the test.
        if (shown) Engine::Destroy(shown);
    });
}
