#pragma once
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>
#include "Engine/Core/Log.h"
#include "Engine/Platform/Display.h"
#include "Engine/Render/Camera.h"
#include "Engine/UI/RectTransform.h"
#include "Script/Data/BattleCardListAsset.h"
#include "Script/Data/CardLibAsset.h"
#include "Script/Data/DataManager.h"
#include "Tests/Script/Battle/BattleFixture.h"
#include "Script/UI/Hand/BattleCard.h"
#include "Script/UI/Hand/HandCardList.h"
#include "Script/UI/Hud/Hud.h"

namespace HandTest {

using namespace BattleTest;

// The small battle with the game's own hand widget, dealt through the body's display buff, a main
// camera, and the scene's safe line at world y -1.
class HandFixture : public BattleFixture {
protected:
    static constexpr float kSafeY = -1.0f;
    static constexpr float kAboveY = 1.0f;
    static constexpr float kBelowY = -1.6f;

    void SetUp() override {
        BattleFixture::SetUp();
        for (const char* id : {"苦无", "飞针", "格挡", "翻滚"}) {
            AddSkillConfig(id, {2}, {0.0f}, {0, 0}, {0, 0});
            timelineRows[id] = TimelineModel(id, {TimelineNode(0.0f, LogEvent(std::string(id) + "@0"), nullptr)}, 0.1f,
                                             TimelineGoTo::Null);
            skillRows[id] = SkillModel(id, timelineRows[id]);
        }
        buffRows["消耗-"] = PlainBuff("消耗-", 5);
        buffRows["手牌"] = BuffModel("手牌", "手牌", {"CardHud"}, -1, 1, 0.0f, "AddHud", MakeParams({std::string("card-list")}),
                                     "", nullptr, "", nullptr, "", nullptr, "", nullptr, "", nullptr, "", nullptr, "",
                                     nullptr, ChaControlState::origin);
        BuildBoard();
        Engine::Screen::SetSize(1080, 1920);
        view = camera->AddComponent<Engine::Camera>().Get();
        view->orthographicSize = 6.4f;
        camera->GetTransform().SetPosition(glm::vec3(0.0f, 0.0f, -10.0f));
        Engine::GameObject::Create("safe-line")->GetTransform().SetPosition(glm::vec3(0.0f, kSafeY, 0.0f));
        rangeLeft = Engine::GameObject::Create("range-left");
        rangeRight = Engine::GameObject::Create("range-right");
        Manager::DataManager::dataDict()["卡牌库"] = Engine::Ref<GameUtility::AssetBase>(&library);
        Manager::DataManager::dataDict()["出战卡组"] = Engine::Ref<GameUtility::AssetBase>(&decks);
    }

    void TearDown() override {
        Manager::DataManager::dataDict().erase("卡牌库");
        Manager::DataManager::dataDict().erase("出战卡组");
        HandCardList::handCards.clear();
        HandCardList::ClearQueue();
        BattleFixture::TearDown();
    }

    // The current build holds these ids in its eight slots ("" for an empty one); the body learns
    // the ids in `learned`, every id when it is empty.
    void Deck(std::vector<std::string> ids, std::vector<std::string> learned = {}) {
        ids.resize(8);
        library.cardList.clear();
        for (const std::string& id : ids)
            if (!id.empty() && !library.Find(id)) library.cardList.push_back(std::make_shared<Data::CardInfo>(id, 1));
        Data::BattleCardCfg build;
        build.cardList = ids;
        decks.list = {build};
        if (learned.empty()) learned = ids;
        for (const std::string& id : learned)
            if (!id.empty()) Learn(player, id);
    }

    // The body's display buff makes the widget from the game's template and deals the deck.
    void Deal() {
        Engine::Resources::SetRoot(CARDGAME_RESOURCES);
        player->AddBuff(AddBuffInfo(buffRows.at("手牌"), Obj(player), Obj(player), 1, 1.0f, true, true));
        Engine::GameObject* widget = player->GetComponent<Hud>()->GetHud(nullptr, "card-list");
        ASSERT_NE(widget, nullptr);
        hand = widget->GetComponent<HandCardList>().Get();
        ASSERT_NE(hand, nullptr);
        Step(15);  // cells start and unfold
    }

    // Live cells by slot; a used cell waiting for its removal is left out.
    std::vector<BattleCard*> Cells() const {
        std::vector<BattleCard*> cells;
        for (const auto& cell : hand->GetComponentsInChildren<BattleCard>())
            if (!cell->Used()) cells.push_back(cell.Get());
        std::sort(cells.begin(), cells.end(), [](BattleCard* a, BattleCard* b) { return a->CardId < b->CardId; });
        return cells;
    }
    BattleCard& Slot(int index) const {
        for (BattleCard* cell : Cells())
            if (cell->CardId == index) return *cell;
        throw std::runtime_error("no live cell in slot " + std::to_string(index));
    }
    static glm::vec2 Anchored(const BattleCard& cell) {
        return dynamic_cast<const Engine::RectTransform&>(cell.GetTransform()).AnchoredPosition();
    }
    glm::vec2 ScreenOf(glm::vec3 world) const { return glm::vec2(view->WorldToScreenPoint(world)); }
    // A screen x whose release point lies at exactly this world x.
    float ScreenXAt(float worldX) const {
        float x = view->WorldToScreenPoint(glm::vec3(worldX, 0.0f, 10.0f)).x;
        auto back = [&](float sx) { return view->ScreenToWorldPoint(glm::vec3(sx, 0.0f, 10.0f)).x; };
        for (int i = 0; i < 64 && back(x) < worldX; ++i) x = std::nextafter(x, 1e9f);
        for (int i = 0; i < 64 && back(x) > worldX; ++i) x = std::nextafter(x, -1e9f);
        return x;
    }

    // Press on the cell, drag past the threshold and let go at `screen`, straight through the
    // handlers; one frame at `screen` lets the card follow the pointer there before the release.
    void DragAndRelease(BattleCard& cell, glm::vec2 screen) {
        Engine::PointerEventData data;
        data.position = ScreenOf(cell.GetTransform().Position());
        cell.draggable->OnPointerDown(data);
        cell.draggable->OnBeginDrag(data);
        data.position = screen;
        cell.draggable->OnDrag(data);
        Step(1);
        cell.draggable->OnPointerUp(data);
        cell.draggable->OnEndDrag(data);
    }
    void DragAndRelease(BattleCard& cell, float worldX, float worldY) {
        DragAndRelease(cell, ScreenOf(glm::vec3(worldX, worldY, 0.0f)));
    }

    bool Casting(ChaState* cs) { return runner().CasterHasTimeline(Obj(cs)); }

    Data::CardLibAsset library;
    Data::BattleCardListAsset decks;
    Engine::Camera* view = nullptr;
    ObjectRef rangeLeft;
    ObjectRef rangeRight;
    HandCardList* hand = nullptr;
};

} // namespace HandTest
