/*
 * Checks how stacked toasts are ordered, timed, sized and refused when they cannot be shown.
 * ToastScene supplies the layer and the manager, and its Advance moves time on, so a toast's age
 * is the sum of the steps since it was created. CreatToast puts the new toast at the front of
 * ToastList, which is why index 0 is the newest. The tween manager is shared by the whole process
 * and is reset around each test.
 */
#include "Tests/Script/GameFixture.h"
#include "Tests/Script/UI/ToastSupport.h"

using namespace GameTest;

class ToastTest : public GameDataTest {
protected:
    void SetUp() override {
        GameDataTest::SetUp();
        Engine::TweenManager::Reset();
    }
    void TearDown() override {
        Engine::TweenManager::Reset();
        GameDataTest::TearDown();
    }
    static float Height(const Engine::Ref<Manager::ToastHandler>& toast) { return toast->GetTransform().LocalPosition().y; }
    static glm::vec2 Background(const Engine::Ref<Manager::ToastHandler>& toast) {
        return static_cast<Engine::RectTransform&>(toast->image->GetTransform()).SizeDelta();
    }
};

TEST_F(ToastTest, NewestSitsLowestAndEachFadesTwoSecondsAfterItsOwnStart) {
    ToastScene scene;
    scene.manager->CreatToast("第一");
    Engine::Ref<Manager::ToastHandler> first = scene.manager->ToastList.front();
    EXPECT_EQ(&first->GetTransform().Parent()->GetGameObject(), scene.layer.Get());
    EXPECT_FLOAT_EQ(first->GetTransform().Position().y, 5) << "starts at the layer's origin";
    ToastScene::Advance(0.5f);
    scene.manager->CreatToast("第二");
    ToastScene::Advance(0.5f);
    scene.manager->CreatToast("第三");
    ToastScene::Advance(0.25f);
    ASSERT_EQ(scene.manager->ToastList.size(), 3u);
    // These handles are taken while the toasts live. They turn false once a toast is destroyed,
    // which the later checks rely on.
    Engine::Ref<Manager::ToastHandler> second = scene.manager->ToastList[1], third = scene.manager->ToastList[0];
    // One slot is 90 high, so a toast rises by 90 for each newer one: 0, 1 and 2 newer toasts give
    // 90, 180 and 270.
    EXPECT_FLOAT_EQ(Height(third), 90);
    EXPECT_FLOAT_EQ(Height(second), 180);
    EXPECT_FLOAT_EQ(Height(first), 270);

    ToastScene::Advance(0.8f);  // 2.05 s after the first
    EXPECT_FALSE(first) << "the first toast is gone";
    ASSERT_EQ(scene.manager->ToastList.size(), 2u);
    EXPECT_FLOAT_EQ(Height(second), 180) << "the others do not move when one leaves";
    EXPECT_LT(third->text->color.a, 1.0f);
    // The second is now 2.55 s old and the third 2.05 s, so both are past their two seconds.
    ToastScene::Advance(1.0f);
    EXPECT_TRUE(scene.manager->ToastList.empty());
    EXPECT_FALSE(second);
    EXPECT_FALSE(third);
}

TEST_F(ToastTest, StaysReadableForMostOfItsLifeThenFades) {
    ToastScene scene;
    scene.manager->CreatToast("钱币不足");
    Engine::Ref<Manager::ToastHandler> toast = scene.manager->ToastList.front();
    ToastScene::Advance(Manager::ToastHandler::ReadableSeconds);
    ASSERT_TRUE(toast);
    EXPECT_GE(toast->text->color.a, Manager::ToastHandler::ReadableAlpha);
    EXPECT_GE(toast->image->color.a, Manager::ToastHandler::ReadableAlpha);
    // Its life ends between 0.3 and 0.6 s after ReadableSeconds.
    ToastScene::Advance(0.3f);
    ASSERT_TRUE(toast);
    EXPECT_LT(toast->text->color.a, Manager::ToastHandler::ReadableAlpha) << "then it fades";
    ToastScene::Advance(0.3f);
    EXPECT_FALSE(toast);
}

TEST_F(ToastTest, BackgroundFitsTheMessageInSixteenBitUnits) {
    ToastScene scene;
    struct Case { const char* text; float width; };
    // Width is 50 plus 30 for each UTF-16 unit: three characters give 140. The last text is one
    // character of four bytes but two units, so it gets 110 like "ab".
    for (const Case& c : {Case{"", 50}, Case{"未解锁", 140}, Case{"ab", 110}, Case{"\xF0\x9F\x98\x80", 110}}) {
        scene.manager->CreatToast(c.text);
        EXPECT_EQ(Background(scene.manager->ToastList.front()), glm::vec2(c.width, 90)) << c.text;
        EXPECT_EQ(scene.manager->ToastList.front()->text->text, c.text);
    }
}

TEST_F(ToastTest, WithoutALayerOrTemplateNoToastIsShown) {
    Manager::ToastManager* manager = Manager::ToastManager::Instance();
    EXPECT_THROW(manager->CreatToast("x"), std::runtime_error);
    ToastScene scene;
    Engine::Destroy(scene.layer);
    Engine::World::FlushDestroyed();
    EXPECT_THROW(scene.manager->CreatToast("x"), std::runtime_error);
    // The refused call must not leave an entry behind.
    EXPECT_TRUE(scene.manager->ToastList.empty());
}
