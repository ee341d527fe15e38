/*
 * Tests the display over a fighter: the root and its named widgets, the cast bar, the shake, the
 * health and power widget and the buff list. HudTest takes the Hud of the left fighter from the
 * built board, while the other widgets are assembled by hand so that their parts can be read
 * directly. A typical test changes a fighter or a widget, advances time and reads positions,
 * texts, fills or active flags. Time advances in two ways, by Step in fixed steps of 0.02 s and by
 * RunFrames in display frames, so their counts are not interchangeable.
 */
#include <memory>
#include <stdexcept>
#include <glm/geometric.hpp>
#include "Tests/Script/Battle/BattleFixture.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"
#include "Script/Data/MiscConfigs.h"
#include "Script/UI/Hud/ActionBar.h"
#include "Script/UI/Hud/BuffListUI.h"
#include "Script/UI/Hud/Hud.h"
#include "Script/UI/Hud/PlayerStateListener.h"
#include "Script/UI/Hud/SyncTransform.h"

using namespace BattleTest;

namespace {

Engine::GameObject& Child(Engine::GameObject& parent, const std::string& name) {
    return *Engine::GameObject::CreateWith<Engine::RectTransform>(name, &parent.GetTransform());
}

// A health or power widget as the templates build it: a number, a fill, and ten pips for power.
struct StateWidget {
    Engine::Ref<PlayerStateListener> listener;
    Engine::Ref<Engine::Image> fill;
    Engine::Ref<Engine::Text> text;
    Engine::GameObject* pips = nullptr;

    // One flag per pip in child order, taken from the pip's own active flag, so hidden parents
    // make no difference.
    std::vector<bool> Shown() const {
        std::vector<bool> shown;
        for (Engine::Transform* pip : pips->GetTransform().Children()) shown.push_back(pip->GetGameObject().ActiveSelf());
        return shown;
    }
};

// The flags decide which nodes the listener gets, and with them whether it shows health, power or
// both. The health node is the root itself, the power node is the parent of the ten pips. The
// listener's own fill stays unassigned, yet the tests expect the child named "fill" to change, so
// that name matters.
StateWidget MakeStateWidget(bool health, bool power) {
    Engine::GameObject& root = *Engine::GameObject::CreateWith<Engine::RectTransform>("widget");
    StateWidget widget;
    widget.fill = Child(root, "fill").AddComponent<Engine::Image>();
    widget.text = Child(root, "text").AddComponent<Engine::Text>();
    widget.pips = &Child(root, "power");
    for (int i = 0; i < 10; ++i) Child(*widget.pips, std::to_string(i));
    widget.listener = root.AddComponent<PlayerStateListener>();
    widget.listener->text = widget.text;
    if (health) widget.listener->hpNode = Engine::Ref<Engine::RectTransform>(dynamic_cast<Engine::RectTransform*>(&root.GetTransform()));
    if (power)
        widget.listener->powerNode = Engine::Ref<Engine::RectTransform>(dynamic_cast<Engine::RectTransform*>(&widget.pips->GetTransform()));
    return widget;
}

} // namespace

class HudTest : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        // The board has to stand before the fighter's Hud can be fetched.
        BuildBoard();
        hud = left->GetComponent<Hud>().Get();
    }

    // Frames of a 60 Hz display, each with its fixed steps.
    void Seconds(float seconds) { RunFrames(int(seconds * 60.0f + 0.5f)); }

    Hud* hud = nullptr;
};

TEST_F(HudTest, TheViewSetsUpOneRootAndWidgetsAreMadeOncePerName) {
    ASSERT_TRUE(hud->hud) << "the fighter's view created the root";
    const Engine::GameObject* root = hud->hud.Get();
    // A second Setup on the same fighter must keep the existing root; a new one would orphan the
    // widgets already hanging there.
    hud->Setup(&left->GetTransform());
    EXPECT_EQ(hud->hud.Get(), root);
    ASSERT_TRUE(hud->syncTransform);
    EXPECT_EQ(hud->syncTransform->target.Get(), &left->GetTransform());

    Engine::GameObject* bar = hud->Sethud(&left->GetTransform(), "血条");
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->GetComponent<PlayerStateListener>()) << "made from its template";
    // With the widget already made, the name alone finds it and the null transform does not
    // matter.
    EXPECT_EQ(hud->Sethud(nullptr, "血条"), bar);
    EXPECT_EQ(hud->GetHud(nullptr, "血条"), bar);
    EXPECT_TRUE(hud->HasHud("血条"));
    EXPECT_THROW(hud->Sethud(nullptr, "无模板"), std::runtime_error) << "a name without a template is a content fault";
    EXPECT_FALSE(hud->HasHud("无模板")) << "and makes no widget";
    hud->RemoveHud("血条");
    EXPECT_EQ(hud->GetHud(nullptr, "血条"), nullptr);
    EXPECT_FALSE(hud->HasHud("血条"));
    // Removing a name that is no longer there must pass quietly.
    hud->RemoveHud("血条");

    // Made again so that Clear has a widget to drop along with the root.
    ASSERT_NE(hud->Sethud(nullptr, "血条"), nullptr);
    hud->Clear();
    EXPECT_FALSE(hud->hud);
    EXPECT_EQ(hud->GetHud(nullptr, "血条"), nullptr);
}

TEST_F(HudTest, TheRootFollowsItsFighterOnTheTemplatesAxesUntilTheFighterGoes) {
    const ObjectRef rootObject = hud->hud;
    Engine::Transform& root = rootObject->GetTransform();
    // Moved up to the fighter's parent, since a root left under the fighter would be destroyed
    // with it and the follow could not be seen ending.
    root.SetParent(left->GetTransform().Parent(), true);
    // The depth differs from the fighter's 4 on purpose, so a follow that also copied z would
    // show.
    root.SetPosition(glm::vec3(0.0f, 0.0f, -3.0f));
    left->GetTransform().SetPosition(glm::vec3(1.5f, -2.0f, 4.0f));
    RunFrames(1);
    EXPECT_EQ(root.Position(), glm::vec3(1.5f, -2.0f, -3.0f)) << "x and y follow, z stays";

    Engine::Destroy(Obj(left));
    // Gives the destruction and the follow's own removal time to take effect.
    RunFrames(2);
    ASSERT_TRUE(rootObject) << "the root is no longer under the fighter";
    EXPECT_FALSE(rootObject->GetComponent<SyncTransform>()) << "the follow removed itself";
    EXPECT_EQ(root.Position(), glm::vec3(1.5f, -2.0f, -3.0f));
}

TEST_F(HudTest, ARestartedCastBarEndsTheRunningFillAndFillsAgainFromZero) {
    Engine::GameObject& object = *Engine::GameObject::CreateWith<Engine::RectTransform>("bar");
    Engine::Ref<Engine::Slider> slider = object.AddComponent<Engine::Slider>();
    ActionBar& bar = *object.AddComponent<ActionBar>();
    bar.actionBar = slider;
    std::vector<float> changes;
    slider->onValueChanged.Add([&changes](float v) { changes.push_back(v); });

    // The argument is the fill's duration in seconds: 5 steps of 0.02 s are 0.1 s, half of 0.2.
    bar.UpdateValue(0.2f);
    EXPECT_FLOAT_EQ(slider->Value(), 0.0f);
    Step(5);
    EXPECT_NEAR(slider->Value(), 0.5f, 0.01f);

    SceneVariants::Pause(true);
    // Emptied so that changes[0] is the first value written by the restart: 1 from completing the
    // old fill, followed by the reset to 0.
    changes.clear();
    bar.UpdateValue(1.5f);
    ASSERT_GE(changes.size(), 2u);
    EXPECT_FLOAT_EQ(changes[0], 1.0f) << "the running fill is completed first";
    EXPECT_FLOAT_EQ(slider->Value(), 0.0f);
    // 37 steps are 0.74 s of 1.5 s, about 0.493 and within the tolerance; the 38 after them make
    // 75 steps, exactly 1.5 s.
    Step(37);
    EXPECT_NEAR(slider->Value(), 0.5f, 0.02f) << "linear, and the battle's pause does not stop it";
    Step(38);
    EXPECT_FLOAT_EQ(slider->Value(), 1.0f);

    bar.UpdateValue(1.0f);
    Step(5);
    bar.SetValue(0.25f);
    // Without the fill being ended, these 0.2 s would have moved the slider on from 0.25.
    Step(10);
    EXPECT_FLOAT_EQ(slider->Value(), 0.25f) << "setting a value ends the running fill";
    bar.UpdateValue(1.0f);
    Step(5);
    // Holding differs from SetValue: the value stands still but the fill stays alive, so the next
    // UpdateValue completes it to 1 before starting over.
    bar.PauseActionBar();
    const float held = slider->Value();
    Step(10);
    EXPECT_FLOAT_EQ(slider->Value(), held);
    EXPECT_GT(held, 0.0f);
    changes.clear();
    bar.UpdateValue(1.0f);
    ASSERT_FALSE(changes.empty());
    EXPECT_FLOAT_EQ(changes[0], 1.0f) << "a held fill is still there to be completed";

    bar.actionBar = nullptr;
    EXPECT_THROW(bar.SetValue(1.0f), std::runtime_error) << "the bar's slider is required";
    // Without a slider these two must return quietly, in contrast to SetValue.
    bar.UpdateValue(1.0f);
    bar.PauseActionBar();
}

TEST_F(HudTest, ShakesStartedDuringOneAnotherAllEndWhereTheFirstOneBegan) {
    Engine::Transform& root = hud->hud->GetTransform();
    // Away from the world origin, where a zero rest position would be stored again.
    left->GetTransform().SetPosition(glm::vec3(1.5f, -2.0f, 0.0f));
    // The root takes over the fighter's new place during a frame, so the start position is valid
    // only after one has run.
    RunFrames(1);
    const glm::vec3 start = root.Position();
    ASSERT_GT(glm::dot(start, start), 1.0f);
    hud->DoShake(0.5f, glm::vec3(0.0f), 5);
    Step(7);
    const glm::vec3 during = root.Position();
    EXPECT_NE(during, start) << "the shake moves the root";
    // Starts while the root is displaced. If this shake took the current position as its rest, the
    // root would end up off its place for good.
    hud->DoShake(0.5f, glm::vec3(0.0f), 5);
    EXPECT_EQ(hud->originPos, start) << "kept from the first shake";
    Step(12);
    EXPECT_NE(root.Position(), start) << "the second shake still plays after the first has ended";
    // 39 steps after the first shake began and 32 after the second, both are over and the root
    // must be back exactly, not nearly.
    Step(20);
    EXPECT_EQ(root.Position(), start);
}

TEST_F(HudTest, AShakeStoresTheRestPositionWhileTheStoredOneIsZero) {
    // A root resting at the world origin leaves the stored position zero, so the next shake stores
    // wherever the running shake has put the root.
    Engine::Transform& root = hud->hud->GetTransform();
    for (const glm::vec3 rest : {glm::vec3(1.0f, 2.0f, 0.0f), glm::vec3(0.0f)}) {
        // Clears what an earlier shake stored, so that each pass begins with no rest position.
        hud->originPos = glm::vec3(0.0f);
        root.SetPosition(rest);
        hud->DoShake(0.5f, glm::vec3(0.0f), 5);
        EXPECT_EQ(hud->originPos, rest);
        Step(7);
        const glm::vec3 during = root.Position();
        ASSERT_NE(during, rest);
        hud->DoShake(0.5f, glm::vec3(0.0f), 5);
        // For (1, 2, 0) the dot product is 5, so the stored rest survives the second shake. For
        // the origin it is 0, which cannot be told apart from nothing stored, and the displaced
        // position is taken instead.
        EXPECT_EQ(hud->originPos, glm::dot(rest, rest) > 0.0f ? rest : during);
        // Lets both shakes run out before the next pass sets the root and the stored position
        // again.
        Step(40);
    }
}

TEST_F(HudTest, HealthShowsTheFractionAndPowerCreepsTowardsTheNextPip) {
    StateWidget health = MakeStateWidget(true, false);
    health.listener->playerObject = Obj(player);
    // The text shows the remaining points and the fill their share of the maximum: 75 of 100 gives
    // 0.75.
    player->ModResource(ChaResource(-25, 0, 0));
    RunFrames(1);
    EXPECT_EQ(health.text->text, "75");
    EXPECT_FLOAT_EQ(health.fill->fillAmount, 0.75f);

    StateWidget power = MakeStateWidget(false, true);
    power.listener->playerObject = Obj(player);
    // Adds the difference to 3, so the result is 3 whatever power the player started with.
    player->ModResource(ChaResource(0, 3 - player->resource->power, 0));
    SceneVariants::Pause(true);
    // 3 of 10 pips give 0.3, and 2 s at 0.05 a second add 0.1. The pips show whole power and
    // ignore the creep.
    Seconds(2.0f);
    EXPECT_NEAR(power.fill->fillAmount, 0.4f, 1e-3f) << "unchanged power creeps 0.05 a second, paused or not";
    EXPECT_EQ(power.Shown(), (std::vector<bool>{true, true, true, false, false, false, false, false, false, false}));

    player->ModResource(ChaResource(0, 1, 0));
    RunFrames(1);
    // The base is now 4 of 10 plus one frame of creep. Had the earlier 0.1 been carried over, the
    // fill would be near 0.5.
    EXPECT_NEAR(power.fill->fillAmount, 0.4f + 0.05f / 60.0f, 1e-3f) << "a change restarts the creep";
    EXPECT_EQ(power.Shown(), (std::vector<bool>{true, true, true, true, false, false, false, false, false, false}));
    EXPECT_EQ(power.text->text, "4");

    // Unlimited, 30 s would add 1.5 to the 0.4.
    Seconds(30.0f);
    EXPECT_FLOAT_EQ(power.fill->fillAmount, 1.0f) << "the creep never overfills the bar";

    StateWidget both = MakeStateWidget(true, true);
    both.listener->playerObject = Obj(player);
    RunFrames(1);
    // Health is still 75 here, so a text of 4 proves that the power is written last.
    EXPECT_EQ(both.text->text, "4") << "a widget with both nodes ends showing the power";
}

TEST_F(HudTest, AWidgetWatchingAnUnregisteredObjectWaitsForItsFighter) {
    StateWidget health = MakeStateWidget(true, false);
    Engine::GameObject& stranger = *Engine::GameObject::Create("later");
    health.listener->playerObject = Engine::Ref<Engine::GameObject>(&stranger);
    RunFrames(2);
    EXPECT_EQ(health.text->text, "");
    // The listener is not touched again; the fighter and the watched object are tied together just
    // by the name "later".
    AddFighter("later", {"怪物", "肢体"}, 1, 40);
    RunFrames(1);
    EXPECT_EQ(health.text->text, "40");
}

class BuffListTest : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        asset = std::make_unique<Config::BuffListAsset>();
        // The tests address these records by index: 0 is 流血, 1 is 易伤 and 2 is 神力.
        for (const char* id : {"流血", "易伤", "神力"}) asset->list.push_back(Config::BuffInfo{id, nullptr, 0, ""});
        Engine::GameObject& root = *Engine::GameObject::CreateWith<Engine::RectTransform>("buff-list");
        Engine::GameObject& cells = Child(root, "list");
        // A single cell is supplied as the template; lists with more rows need the widget to add
        // cells. The child names "icon" and "stack" matter, and Cells() finds the text by the
        // latter.
        Engine::GameObject& cell = Child(cells, "cell");
        Child(cell, "icon").AddComponent<Engine::Image>();
        Child(cell, "stack").AddComponent<Engine::Text>();
        widget = root.AddComponent<BuffListUI>().Get();
        // The fixture keeps ownership of the asset and the widget just refers to it, so the asset
        // must stay alive as long as the widget updates.
        widget->buffListAsset = Engine::Ref<Config::BuffListAsset>(asset.get());
        widget->list = Engine::Ref<Engine::RectTransform>(dynamic_cast<Engine::RectTransform*>(&cells.GetTransform()));
        widget->playerObject = Obj(player);
    }

    void Give(const std::string& id, int stack, ChaState* caster, int priority = 0) {
        player->AddBuff(AddBuffInfo(PlainBuff(id, 10, priority), Obj(caster), Obj(player), stack, 5.0f, true, true));
    }

    // The stack texts of the shown cells, in order.
    std::vector<std::string> Cells() const {
        std::vector<std::string> shown;
        for (Engine::Transform* cell : widget->list->Children())
            if (cell->GetGameObject().ActiveSelf())
                shown.push_back(cell->Find("stack")->GetGameObject().GetComponent<Engine::Text>()->text);
        return shown;
    }

    std::unique_ptr<Config::BuffListAsset> asset;
    BuffListUI* widget = nullptr;
};

TEST_F(BuffListTest, BuffsOfOneIdMergeIntoOneRowAndVulnerabilityStopsAtFive) {
    // Two casters give the same ids, so the rows have to be summed: 流血 is 3 + 4 = 7, and 易伤 would
    // also be 7 but is held at 5. The unrecorded buff has the lowest priority and would come first
    // if it were not left out.
    Give("流血", 3, boss, 2);
    Give("易伤", 3, boss, 1);
    Give("无记录", 2, boss, 0);
    Give("易伤", 4, claw, 1);
    Give("流血", 4, claw, 2);
    RunFrames(1);
    EXPECT_EQ(Cells(), (std::vector<std::string>{"5", "7"})) << "ascending priority, unrecorded buffs left out";
    ASSERT_EQ(widget->buffList().size(), 2u);
    EXPECT_EQ(widget->buffList()[0], &asset->list[1]) << "rows are the asset's own records";

    // Emptied directly, without the removal path, so the list has to notice the change from the
    // buffs themselves. Going from two rows to one also tests that the spare cell is hidden.
    player->buffs.clear();
    Give("神力", 1, boss);
    RunFrames(1);
    EXPECT_EQ(Cells(), (std::vector<std::string>{"1"}));
}

TEST_F(BuffListTest, NothingToShowHidesEveryCellAndAPausedBattleFreezesTheList) {
    Give("流血", 2, boss);
    Give("易伤", 1, boss);
    RunFrames(1);
    ASSERT_EQ(Cells().size(), 2u);

    player->buffs.clear();
    // The player still carries a buff, but one without a record, so the list has nothing to show
    // although the buffs are not empty.
    Give("无记录", 1, boss);
    // Paused before the frame runs, so the change is pending and the old two cells must remain
    // until the pause ends.
    SceneVariants::Pause(true);
    RunFrames(1);
    EXPECT_EQ(Cells().size(), 2u) << "paused: the list stands still";
    SceneVariants::Pause(false);
    RunFrames(1);
    EXPECT_TRUE(Cells().empty()) << "the template cell is hidden too";
}

TEST_F(BuffListTest, AStackChangedInPlaceOrABuffSwappedAtTheSameStackShowsNextFrame) {
    Give("流血", 3, boss);
    RunFrames(2);
    ASSERT_EQ(Cells(), (std::vector<std::string>{"3"}));

    // Nothing is added or removed here, so a comparison of buff objects or of their number would
    // miss the change.
    player->buffs.front()->stack = 6;
    RunFrames(1);
    EXPECT_EQ(Cells(), (std::vector<std::string>{"6"})) << "the same buff object with a new stack";

    player->buffs.clear();
    // The stack equals the previous 6 on purpose: comparing stacks alone would keep the old row.
    Give("神力", 6, boss);
    RunFrames(1);
    ASSERT_EQ(widget->buffList().size(), 1u);
    EXPECT_EQ(widget->buffList()[0], &asset->list[2]) << "another buff at the same stack is another row";
    // Alters the record and not the buff, so a 6 afterwards can only come from the widget writing
    // it back. Values put into the shared records by hand do not last while their buff is shown.
    asset->list[2].stack = 0;
    RunFrames(1);
    EXPECT_EQ(asset->list[2].stack, 6) << "an unchanged list still writes its stacks into the shared records";
}
