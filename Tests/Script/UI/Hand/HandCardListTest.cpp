/*
 * Tests the battle hand: how a deck is dealt into four slots and a queue, when a dragged card
 * casts and with which hand, and when a card is grey. HandDealTest chooses a deck in each test,
 * while HandReleaseTest starts from the same eight cards and concentrates on drags. The hand and
 * the queue are static in HandCardList, so the cells on screen are checked against them. The last
 * test drives LoadNext on that static state without a fixture and empties it afterwards.
 */
#include "Tests/Script/UI/Hand/HandFixture.h"

namespace {

using namespace HandTest;

// Twice as many as there are slots, so four are dealt and four queued. No id occurs twice, which
// lets a comparison of ids show that no card is lost or doubled.
const std::vector<std::string> kEight = {"劈砍", "吹矢", "追击", "疾风", "苦无", "飞针", "格挡", "翻滚"};

class HandDealTest : public HandFixture {};

TEST_F(HandDealTest, EightCardsFillFourSlotsQueueTheRestAndAUsedCardGoesToTheBack) {
    Deck(kEight);
    Deal();
    const std::vector<BattleCard*> cells = Cells();
    ASSERT_EQ(cells.size(), 4u);
    ASSERT_EQ(HandCardList::handCards.size(), 4u);
    ASSERT_EQ(HandCardList::cardQueue.size(), 4u);
    // The slots are 166 apart and centred on zero.
    const float slots[] = {-249, -83, 83, 249};
    std::vector<std::string> dealt;
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(Anchored(*cells[i]), glm::vec2(slots[i], 0.0f)) << i;
        EXPECT_EQ(cells[i]->cardView->cardInfo, HandCardList::handCards[i]);
        EXPECT_EQ(cells[i]->cs.Get(), player) << "between drags a cell belongs to the body";
        dealt.push_back(HandCardList::handCards[i]->id);
    }
    for (const auto& card : HandCardList::cardQueue) dealt.push_back(card->id);
    // Both lists are sorted first, so the check is about which cards were dealt and not about
    // their order.
    std::sort(dealt.begin(), dealt.end());
    std::vector<std::string> all = kEight;
    std::sort(all.begin(), all.end());
    EXPECT_EQ(dealt, all) << "every card of the deck is dealt once";
    EXPECT_EQ(hand->next->cardInfo, HandCardList::cardQueue.front()) << "the preview shows the front of the queue";

    // Copied before the cast, because the cast changes the queue itself.
    const std::vector<Data::CardInfoPtr> before(HandCardList::cardQueue.begin(), HandCardList::cardQueue.end());
    const Data::CardInfoPtr used = HandCardList::handCards[2];
    // Released at x = -0.9, left of the split at -0.66, so the left hand has to cast.
    DragAndRelease(Slot(2), -0.9f, kAboveY);
    ASSERT_TRUE(Casting(left));
    Step(1);
    EXPECT_TRUE(Engine::GameObject::Find("u_卡牌使用")) << "the used-card effect plays";
    EXPECT_EQ(std::count(BattleAudio::Played().begin(), BattleAudio::Played().end(), "box_in"), 1);
    Step(5);
    EXPECT_EQ(HandCardList::handCards[2], before[0]) << "the front card takes the used slot";
    const std::vector<Data::CardInfoPtr> after(HandCardList::cardQueue.begin(), HandCardList::cardQueue.end());
    // With a queue of A, B, C, D and a used card U, the slot receives A and the queue becomes B,
    // C, D, U.
    EXPECT_EQ(after, (std::vector<Data::CardInfoPtr>{before[1], before[2], before[3], used}));
    EXPECT_EQ(hand->next->cardInfo, before[1]);
    Step(20);
    // Completes the removal of destroyed objects, so the used cell is no longer there when the
    // cells are counted.
    Engine::World::FlushDestroyed();
    const std::vector<BattleCard*> refilled = Cells();
    ASSERT_EQ(refilled.size(), 4u) << "the used cell is gone, the new one stands in its slot";
    EXPECT_EQ(Anchored(*refilled[2]), glm::vec2(83.0f, 0.0f));
    EXPECT_EQ(refilled[2]->cardView->cardInfo, before[0]);
    EXPECT_FALSE(Engine::GameObject::Find("u_卡牌使用")) << "the effect removes itself";

    // A battle that pauses (or ends) right after a cast does not keep the effect on screen.
    player->resource->power = 10;
    DragAndRelease(Slot(1), 0.0f, kAboveY);
    ASSERT_TRUE(Casting(right));
    Step(1);
    ASSERT_TRUE(Engine::GameObject::Find("u_卡牌使用"));
    // Pauses one step after the cast, while the effect is still on screen; it has to disappear
    // during the 40 paused steps.
    Battle::SceneVariants::Pause(true);
    Step(40);
    Battle::SceneVariants::Pause(false);
    EXPECT_FALSE(Engine::GameObject::Find("u_卡牌使用")) << "the effect is gone after its moment, paused or not";
}

TEST_F(HandDealTest, FourOrFewerCardsAreAllInHandAndAUsedCardComesBackToItsSlot) {
    // Empty ids stand for empty deck entries. They take no slot, so the three cards fill slots 0
    // to 2 without gaps and the third lies at x = 83.
    Deck({"劈砍", "", "吹矢", "", "苦无"});
    Deal();
    const std::vector<BattleCard*> cells = Cells();
    ASSERT_EQ(cells.size(), 3u);
    EXPECT_TRUE(HandCardList::cardQueue.empty());
    EXPECT_EQ(Anchored(*cells[2]), glm::vec2(83.0f, 0.0f));
    EXPECT_EQ(hand->next->cardInfo, HandCardList::handCards[0]) << "with nothing queued the preview shows the first card";

    const Data::CardInfoPtr used = HandCardList::handCards[1];
    DragAndRelease(Slot(1), 0.0f, kAboveY);
    ASSERT_TRUE(Casting(right));
    Step(20);
    // The used card joins an empty queue and is therefore also its front, so it comes straight
    // back to slot 1 and the queue is empty again.
    EXPECT_EQ(HandCardList::handCards[1], used);
    EXPECT_TRUE(HandCardList::cardQueue.empty());
    EXPECT_EQ(Slot(1).cardView->cardInfo, used);
}

TEST_F(HandDealTest, ADeckWithoutCardsDealsNothingAndKeepsNoCardOfTheLastBattle) {
    // The hand is static, so a card left from an earlier battle would survive unless dealing
    // clears it, even when the new deck has nothing to deal.
    HandCardList::handCards = {std::make_shared<Data::CardInfo>("劈砍", 1)};
    Deck({"", "", ""});
    // Starts before Deal, so errors from the dealing and from the ten steps after it are both
    // counted.
    Engine::LogCapture log;
    Deal();
    EXPECT_TRUE(HandCardList::handCards.empty());
    EXPECT_TRUE(Cells().empty());
    EXPECT_FALSE(hand->next->GetGameObject().ActiveSelf()) << "no preview without a card";
    Step(10);
    EXPECT_EQ(log.Errors(), 0);
}

TEST_F(HandDealTest, ACardWhoseSkillTheBodyNeverLearnedIsGreyAndNeverCasts) {
    // The second list holds the skills the body has learned, here one of the two cards.
    Deck({"劈砍", "苦无"}, {"劈砍"});
    Deal();
    BattleCard* unlearned = nullptr;
    for (BattleCard* cell : Cells())
        if (cell->cardInfo->id == "苦无") unlearned = cell;
    ASSERT_NE(unlearned, nullptr);
    EXPECT_TRUE(unlearned->grayGroup->IsGray());
    // Power is still 10 and the release is above the line, so the missing skill is what has to
    // stop the cast.
    DragAndRelease(*unlearned, -0.9f, kAboveY);
    EXPECT_FALSE(Casting(left));
    EXPECT_FALSE(unlearned->Used());
    EXPECT_EQ(player->resource->power, 10);
}

class HandReleaseTest : public HandFixture {
protected:
    void SetUp() override {
        HandFixture::SetUp();
        Deck(kEight);
        Deal();
    }
    // Power back to 10 and every cast over, so each case starts alike (the board's skill rows
    // never hand the skill permission back by themselves).
    void Settle() {
        // The steps come first, so that a cast still running cannot change the power and control
        // states set after them.
        Step(25);
        player->resource->power = 10;
        left->ControlStateOrigin();
        right->ControlStateOrigin();
    }
};

TEST_F(HandReleaseTest, AboveTheLineTheSplitAtMinus066ChoosesTheHandAndBelowItNothingCasts) {
    struct Case {
        const char* what;
        float x;
        float y;
        bool leftDead;
        char caster;  // 'L', 'R' or '-' for no cast
    };
    // The left hand needs x below -0.66, so the split itself already belongs to the right hand.
    // With the left hand dead, a release on its side casts nothing; the right hand does not step
    // in.
    const Case cases[] = {
        {"left of the split", -0.7f, kAboveY, false, 'L'},
        {"right of the split", -0.6f, kAboveY, false, 'R'},
        {"exactly at the split", -0.66f, kAboveY, false, 'R'},
        {"left hand dead", -0.7f, kAboveY, true, '-'},
        {"below the line, left", -0.7f, kBelowY, false, '-'},
        {"below the line, right", 0.5f, kBelowY, false, '-'},
    };
    for (const Case& c : cases) {
        Settle();
        left->dead = c.leftDead;
        BattleCard& cell = Slot(0);
        // Copied before the drag, as the place a refused card has to return to.
        const glm::vec2 origin = cell.originPos;
        DragAndRelease(cell, glm::vec2(ScreenXAt(c.x), ScreenOf(glm::vec3(0.0f, c.y, 0.0f)).y));
        // Null when no cast is expected, which makes both comparisons below false.
        ChaState* expected = c.caster == 'L' ? left : c.caster == 'R' ? right : nullptr;
        EXPECT_EQ(Casting(left), expected == left) << c.what;
        EXPECT_EQ(Casting(right), expected == right) << c.what;
        EXPECT_EQ(cell.Used(), expected != nullptr) << c.what;
        if (!expected) {
            EXPECT_EQ(cell.cs.Get(), player) << c.what << ": a refused card is the body's again";
            // The refused card needs some steps to travel back, so its position is read only after
            // them.
            Step(15);
            EXPECT_EQ(Anchored(cell), origin) << c.what << ": back to its slot";
        }
        // Settle does not revive the hand, so this keeps the next case from starting with a dead
        // one.
        left->dead = false;
    }
    // Shows that ScreenXAt and the camera give back exactly -0.66; otherwise the case at the split
    // would test a point beside it.
    ASSERT_FLOAT_EQ(view->ScreenToWorldPoint(glm::vec3(ScreenXAt(-0.66f), 0.0f, 10.0f)).x, -0.66f);
}

TEST_F(HandReleaseTest, HoldingACardAboveTheLineSlowsTimeAndShowsTheRangeUntilRelease) {
    BattleCard& cell = Slot(1);
    Engine::PointerEventData data;
    data.position = ScreenOf(cell.GetTransform().Position());
    // The drag events are sent one by one, so that the test can look at the state while the card
    // is still held.
    cell.draggable->OnPointerDown(data);
    cell.draggable->OnBeginDrag(data);
    struct Hold {
        float x;
        float y;
        float timeScale;
        float leftScale;
        float rightScale;
    };
    // One continuous drag: above the line on the left, back below it, then above it on the right.
    // The middle position shows that the slow time and the range end without a release.
    for (const Hold h : {Hold{-0.9f, kAboveY, 0.2f, 1, 0}, Hold{-0.9f, kBelowY, 1.0f, 0, 0}, Hold{0.3f, kAboveY, 0.2f, 0, 1}}) {
        // Set to zero in each round, so the expected scale has to come from this frame's drag and
        // cannot be left over from the round before.
        Engine::Time::SetTimeScale(0.0f);  // a hit pause gives way to the drag
        data.position = ScreenOf(glm::vec3(h.x, h.y, 0.0f));
        cell.draggable->OnDrag(data);
        Step(1);
        EXPECT_FLOAT_EQ(Engine::Time::timeScale(), h.timeScale) << h.x << "," << h.y;
        EXPECT_FLOAT_EQ(rangeLeft->GetTransform().LocalScale().x, h.leftScale) << h.x << "," << h.y;
        EXPECT_FLOAT_EQ(rangeRight->GetTransform().LocalScale().x, h.rightScale) << h.x << "," << h.y;
        EXPECT_NEAR(cell.GetTransform().Position().y, h.y, 1e-3f) << "the card follows the pointer";
    }
    // Ends above the line with the slow time and the right range still on, so both have to be
    // reset by the release.
    cell.draggable->OnEndDrag(data);
    EXPECT_FLOAT_EQ(Engine::Time::timeScale(), 1.0f);
    EXPECT_FLOAT_EQ(rangeRight->GetTransform().LocalScale().x, 0.0f);

    // The card of slot 1 has just been released above the line, so a different cell is used.
    BattleCard& held = Slot(2);
    data.position = ScreenOf(held.GetTransform().Position());
    held.draggable->OnBeginDrag(data);
    data.position = ScreenOf(glm::vec3(0.3f, kAboveY, 0.0f));
    held.draggable->OnDrag(data);
    Step(1);
    ASSERT_FLOAT_EQ(Engine::Time::timeScale(), 0.2f);
    // No step follows before the check, so the time scale has to be restored during the
    // destruction itself.
    Engine::Destroy(&held.GetGameObject());
    EXPECT_FLOAT_EQ(Engine::Time::timeScale(), 1.0f) << "a held card that goes away gives the time back";
}

TEST_F(HandReleaseTest, TheEndOfADragFiresOnlyOnEndAndJudgesTheCardWhereTheLastFramePutIt) {
    // A release whose pointer jumped since the last frame: the card is still where that frame put it.
    struct Case { float heldY; float releaseY; bool casts; };
    // Held and release heights are on opposite sides of the line, and the held one decides: held
    // above and released below casts, held below and released above does not.
    for (const Case c : {Case{kAboveY, kBelowY, true}, Case{kBelowY, kAboveY, false}}) {
        Settle();
        BattleCard& cell = Slot(0);
        std::vector<std::string> fired;
        cell.draggable->OnDraging.Add([&fired] { fired.push_back("drag"); });
        cell.draggable->OnEnd.Add([&fired] { fired.push_back("end"); });
        Engine::PointerEventData data;
        data.position = ScreenOf(cell.GetTransform().Position());
        cell.draggable->OnPointerDown(data);
        cell.draggable->OnBeginDrag(data);
        data.position = ScreenOf(glm::vec3(-0.9f, c.heldY, 0.0f));
        cell.draggable->OnDrag(data);
        Step(1);
        // Shows that the drag event fires during a frame while the card is held, so its absence
        // from the release below means something.
        ASSERT_FALSE(fired.empty());
        const glm::vec3 held = cell.GetTransform().Position();
        // From here the list records only what the release triggers.
        fired.clear();
        data.position = ScreenOf(glm::vec3(-0.9f, c.releaseY, 0.0f));
        // No frame runs between this jump of the pointer and the end of the drag, so the card must
        // neither move nor be judged by the new position.
        cell.draggable->OnDrag(data);
        cell.draggable->OnPointerUp(data);
        cell.draggable->OnEndDrag(data);
        EXPECT_EQ(fired, std::vector<std::string>{"end"}) << c.heldY;
        EXPECT_EQ(cell.GetTransform().Position(), held) << "no last follow of the pointer";
        EXPECT_EQ(cell.Used(), c.casts) << c.heldY;
        EXPECT_FALSE(cell.draggable->isDragging);
    }
}

TEST_F(HandReleaseTest, ACardIsGreyWhenTheBodyCannotPayOrMayNotUseSkillsExceptTheBlowpipe) {
    struct Case {
        const char* card;
        int power;
        bool banned;
        bool gray;
    };
    // The first card needs 3 power: 2 leaves it grey, 3 does not. A ban greys it even with 9
    // power, whereas the blowpipe ignores the ban and is grey only for want of power.
    for (const Case c : {Case{"劈砍", 2, false, true}, Case{"劈砍", 3, false, false}, Case{"劈砍", 9, true, true},
                         Case{"吹矢", 9, true, false}, Case{"吹矢", 0, false, true}}) {
        player->resource->power = c.power;
        player->timelineControlState = c.banned ? ChaControlState::banSkill : ChaControlState::origin;
        // The grey state follows power and control state in the next frame, so a step comes before
        // the check.
        Step(1);
        for (BattleCard* cell : Cells())
            if (cell->cardInfo->id == c.card) {
                EXPECT_EQ(cell->grayGroup->IsGray(), c.gray) << c.card << " " << c.power << " " << c.banned;
            }
    }
}

TEST_F(HandReleaseTest, ACardTheBodyCannotPayReturnsToItsSlot) {
    player->resource->power = 0;
    Step(1);
    BattleCard& cell = Slot(3);
    EXPECT_TRUE(cell.grayGroup->IsGray());
    DragAndRelease(cell, -0.9f, kAboveY);
    EXPECT_FALSE(Casting(left));
    EXPECT_FALSE(cell.Used());
    Step(15);
    EXPECT_EQ(Anchored(cell), glm::vec2(249.0f, 0.0f));
}

TEST_F(HandReleaseTest, AUsedCardCannotBeCastAgainBeforeItIsRemoved) {
    // Two stacks, so that a cast taking one, which leaves 1, differs from a cast that clears the
    // buff.
    left->AddBuff(AddBuffInfo(buffRows.at("消耗-"), Obj(left), Obj(left), 2, 1.0f, true, true));
    BattleCard& cell = Slot(0);
    const int power = player->resource->power;
    DragAndRelease(cell, -0.9f, kAboveY);
    ASSERT_TRUE(Casting(left));
    EXPECT_EQ(BuffStack(left, "消耗-"), 1) << "a cast by a hand carrying it takes one stack";
    // The cost is measured, because the test does not fix which card lies in slot 0.
    const int spent = power - player->resource->power;
    EXPECT_FALSE(cell.draggable->canDrag);
    // This reference turns false once the cell is destroyed; the plain reference must not be used
    // after that.
    Engine::Ref<BattleCard> used(&cell);
    // Released right of the split, so a second cast would show on the other hand and could not be
    // confused with the first.
    DragAndRelease(cell, 0.0f, kAboveY);
    EXPECT_FALSE(Casting(right)) << "the used card does not cast a second time";
    EXPECT_EQ(player->resource->power, power - spent);
    Step(6);
    EXPECT_FALSE(used) << "the used cell is removed";
}

// Runs without a fixture, since LoadNext works on the static hand and queue alone.
TEST(HandLoadNextTest, TheUsedCardQueuesBehindAndTheFrontTakesTheSlot) {
    auto card = [](const char* id) { return std::make_shared<Data::CardInfo>(id, 1); };
    HandCardList::handCards = {card("a"), card("b")};
    HandCardList::cardQueue = {card("c")};
    const Data::CardInfoPtr used = HandCardList::handCards[1];
    // The queue goes from c to c, b when the used card joins it; c is then taken from the front
    // and b remains.
    EXPECT_EQ(HandCardList::LoadNext(1, used)->id, "c");
    EXPECT_EQ(HandCardList::cardQueue.front(), used);
    // Only slots 0 and 1 exist. For index 5 the used card must not be queued either, so the size
    // stays at 1.
    EXPECT_EQ(HandCardList::LoadNext(5, used), nullptr) << "a slot that does not exist takes nothing";
    EXPECT_EQ(HandCardList::cardQueue.size(), 1u);
    // The state is static and would otherwise reach the tests that run after this one.
    HandCardList::handCards.clear();
    HandCardList::ClearQueue();
}

} // namespace
