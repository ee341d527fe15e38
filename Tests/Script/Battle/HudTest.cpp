/*
 * Checks the widget registry on a fighter's view and the bar that fills toward the next action.
 * Sethud creates a widget under a name the first time and returns the same object afterwards,
 * until RemoveHud drops it.
 */
#include "BattleFixture.h"
#include "UI/Hud/ActionBar.h"
#include "UI/Hud/Hud.h"
#include "UI/Hud/PlayerStateListener.h"

using namespace BattleTest;

class HudTest : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        BuildBoard();
        hud = left->GetComponent<Hud>().Get();
    }
    Hud* hud = nullptr;
};

TEST_F(HudTest, TheViewSetsUpOneRootAndWidgetsAreMadeOncePerName) {
    ASSERT_TRUE(hud->hud) << "the fighter's view created the root";
    const Engine::GameObject* root = hud->hud.Get();
    hud->Setup(&left->GetTransform());
    EXPECT_EQ(hud->hud.Get(), root);

    Engine::GameObject* bar = hud->Sethud(&left->GetTransform(), "血条");
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->GetComponent<PlayerStateListener>()) << "made from its template";
    // The null parent does not matter here, because the existing widget is found by name.
    EXPECT_EQ(hud->Sethud(nullptr, "血条"), bar);
    EXPECT_EQ(hud->GetHud(nullptr, "血条"), bar);
    Engine::GameObject* plain = hud->Sethud(nullptr, "无模板");
    EXPECT_EQ(plain->Name(), "无模板");
    hud->RemoveHud("血条");
    EXPECT_EQ(hud->GetHud(nullptr, "血条"), nullptr);
    // Removing a name that is already gone must do nothing.
    hud->RemoveHud("血条");
}

TEST_F(HudTest, ActionBarFillsOverTheTimeToTheNextAction) {
    ActionBar& bar = *Engine::GameObject::Create("bar")->AddComponent<ActionBar>();
    bar.UpdateValue(0.2f);
    EXPECT_FLOAT_EQ(bar.value, 0.0f);
    // Five steps are 0.1 s, half of the 0.2 s fill, hence 0.5.
    Step(5);
    EXPECT_NEAR(bar.value, 0.5f, 0.01f);
    bar.SetValue(0.25f);
    EXPECT_FLOAT_EQ(bar.value, 0.25f);
    // Ten steps are 0.2 s, enough for a fill still running to move the value away from 0.25.
    Step(10);
    EXPECT_FLOAT_EQ(bar.value, 0.25f) << "setting a value ends the running fill";
}
