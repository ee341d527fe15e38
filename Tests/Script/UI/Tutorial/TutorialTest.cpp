/*
 * Follows tutorial steps from opening to saved progress, first one panel at a time and then as the
 * battle's whole chain. The manager opens a step if its prerequisite is finished, and the panel
 * pauses the battle at once but is placed only as the frame ends, so tests run a frame before they
 * tap. With a target, a catcher over the hole finishes the step; without one, a tap on the text
 * does. The pipeline picks the target of each step and follows nextId to the next.
 */
#include "Tests/Script/UI/Tutorial/TutorialFixture.h"

#include "Script/Battle/Managers/StageManager.h"

namespace {

using namespace TutorialTest;

class TutorialPanelTest : public TutorialFixture {};

// The battle scene's pipeline on a stage object, started with the scene.
class PipelineTest : public TutorialFixture {
protected:
    // The pipeline starts during the frame run here, so its open object is assigned first, and any
    // progress a test wants it to see must be set before this call.
    BattleTutorialPipeline& Pipeline() {
        ObjectRef stage = Engine::GameObject::Create("Stage");
        open = Engine::GameObject::Create("tutorial-open");
        // Begins hidden, so finding it active later shows that the pipeline switched it on.
        open->SetActive(false);
        pipeline = stage->AddComponent<BattleTutorialPipeline>().Get();
        pipeline->open = open;
        Step();
        return *pipeline;
    }
    // Taps the shown step's catcher, or its text when it has no target; returns the step tapped.
    TutorialType FinishShown() {
        TutorialPanle* panel = Shown();
        // None here means there was nothing ready to tap; the caller has to run a frame after a
        // step opens.
        if (!panel || !panel->Placed()) return TutorialType::None;
        // Read before the tap, because finishing the step closes the panel.
        const TutorialType type = panel->info->type;
        // The catcher is active just for a step with a target, so it tells which of the two
        // objects to tap.
        const bool targeted = panel->mask->GetGameObject().ActiveInHierarchy();
        Tap(targeted ? panel->mask->GetGameObject() : panel->contentText->GetGameObject());
        return type;
    }

    ObjectRef open;
    BattleTutorialPipeline* pipeline = nullptr;
};

TEST_F(TutorialPanelTest, NoneCountsAsFinishedAndIsNeverShown) {
    EXPECT_TRUE(manager->IsFinished(TutorialType::None));
    bool called = false;
    manager->TryShowTutorial(TutorialType::None, nullptr, false, [&] { called = true; });
    // Step 2 needs step 1, which is unfinished in the empty progress.
    manager->TryShowTutorial(TutorialType::义肢防御机制2, nullptr, false, [&] { called = true; });
    Step(2);
    EXPECT_EQ(Shown(), nullptr) << "None, and a step whose prerequisite is unfinished";
    EXPECT_FALSE(called);
}

TEST_F(TutorialPanelTest, TheFirstEntryOfATypeIsShown) {
    manager->list.insert(manager->list.begin(), Engine::Ref<Config::TutorialInfo>(&AddStep(TutorialType::义肢防御机制1, TutorialType::None, true, TutorialType::None, "先写的")));
    manager->TryShowTutorial(TutorialType::义肢防御机制1, nullptr, false, nullptr);
    ASSERT_NE(Shown(), nullptr);
    EXPECT_EQ(Shown()->contentText->text, "先写的");
}

TEST_F(TutorialPanelTest, TheBubbleIsOneLineOfItsTextWithAMargin) {
    struct Case {
        std::string text;
        int fontSize;
        float width;
    };
    // The width is the font size times the UTF-16 units plus 40: twelve characters at 30 give 400,
    // no text gives 40, and "ab" at 32 gives 104. The last text is a single character of two
    // units, hence 100. The height is the line height of 50 plus the same 40.
    for (const Case& c : {Case{"一二三四五六七八九十壹贰", 30, 400.0f}, Case{"", 30, 40.0f}, Case{"ab", 32, 104.0f},
                          Case{"\xF0\x9F\x83\x8F", 30, 100.0f}}) {
        EXPECT_FLOAT_EQ(TutorialPanle::BubbleSize(c.text, c.fontSize, 50.0f).x, c.width) << c.text;
        EXPECT_FLOAT_EQ(TutorialPanle::BubbleSize(c.text, c.fontSize, 50.0f).y, 90.0f);
    }
    Info(TutorialType::义肢防御机制1).text = "";
    manager->TryShowTutorial(TutorialType::义肢防御机制1, nullptr, false, nullptr);
    ASSERT_NE(Shown(), nullptr);
    // The bubble is the parent of the text, so its size is read one level up.
    EXPECT_FLOAT_EQ(RectOf(*Shown()->contentText->GetTransform().Parent()).SizeDelta().x, 40.0f) << "the shipped template";
}

TEST_F(TutorialPanelTest, APausingStepHoldsTheBattleAndItsCatcherFinishesItAndSavesAtOnce) {
    Engine::RectTransform* target = Widget(left, "Tutorial");
    ASSERT_NE(target, nullptr);
    manager->TryShowTutorial(TutorialType::义肢防御机制1, target, false, nullptr);
    TutorialPanle* panel = Shown();
    ASSERT_NE(panel, nullptr);
    // The pause is already set before any frame has run, while the placing still waits for one.
    EXPECT_TRUE(SceneVariants::IsPause());
    EXPECT_FALSE(panel->Placed());
    Step();
    ASSERT_TRUE(panel->Placed());
    Engine::RectTransform& catcher = RectOf(*panel->mask);
    EXPECT_TRUE(catcher.GetGameObject().ActiveInHierarchy());
    EXPECT_EQ(catcher.SizeDelta(), target->SizeDelta());
    // The target lives in the battle's world and the catcher on the screen canvas, so the target's
    // position is converted before the two are compared.
    const glm::vec2 onScreen = ScreenOf(target->Position());
    EXPECT_NEAR(catcher.Position().x, onScreen.x, 0.01f);
    EXPECT_NEAR(catcher.Position().y, onScreen.y, 0.01f);
    // The hole is the catcher's box in the panel's space; the bubble sits on top of the catcher.
    const Engine::Bounds hole = Engine::RectTransform::RelativeBounds(RectOf(*panel), catcher);
    EXPECT_NEAR(panel->hollowOutMask->TargetMin().x, hole.Min().x, 0.01f);
    EXPECT_NEAR(panel->hollowOutMask->TargetMax().y, hole.Max().y, 0.01f);
    const auto bubble = RectOf(*panel->contentText->GetTransform().Parent()).WorldCorners();
    // Corner 0 is the bottom left and corner 1 the top left, so the bubble's lower edge meets the
    // catcher's upper edge.
    EXPECT_NEAR(bubble[0].y, catcher.WorldCorners()[1].y, 0.01f);

    Tap(panel->mask->GetGameObject());
    // Step 1 names step 2 as its next, yet nothing follows: opening a step through the manager
    // alone does not run the chain.
    EXPECT_EQ(Shown(), nullptr);
    EXPECT_FALSE(SceneVariants::IsPause());
    EXPECT_EQ(SavedProgress(), "{\"list\":[1]}");
}

TEST_F(TutorialPanelTest, FinishingAStepThatDidNotPauseStillClearsThePauseFlag) {
    Config::TutorialInfo& step = Info(TutorialType::义肢防御机制1);
    step.pauseGame = false;
    Engine::RectTransform* target = Widget(player, "card-list");
    manager->TryShowTutorial(TutorialType::义肢防御机制1, target, false, nullptr);
    EXPECT_FALSE(SceneVariants::IsPause());
    Step();
    TutorialPanle* panel = Shown();
    ASSERT_NE(panel, nullptr);
    // Placed in the panel's own space, the overlay measuring the target itself.
    const Engine::Bounds box = Engine::RectTransform::RelativeBounds(RectOf(*panel->hollowOutMask), *target);
    EXPECT_NEAR(panel->hollowOutMask->TargetMax().x, box.Max().x, 0.01f);
    // Set by hand, since this step never paused. Finish clears the flag no matter who set it.
    SceneVariants::Pause(true);
    panel->Finish(panel->info.Get());
    EXPECT_FALSE(SceneVariants::IsPause());
}

TEST_F(TutorialPanelTest, ATargetDestroyedAfterPlacementLeavesNoHoleButTheStepCanStillBeFinished) {
    for (bool byCatcher : {true, false}) {
        SCOPED_TRACE(byCatcher ? "catcher" : "TryClose");
        Engine::RectTransform* target = Widget(left, "Tutorial");
        ASSERT_NE(target, nullptr);
        // The second round can open step 2 because the first round has finished step 1, so the
        // order of the rounds matters.
        const TutorialType type = byCatcher ? TutorialType::义肢防御机制1 : TutorialType::义肢防御机制2;
        Info(type).nextId = TutorialType::None;
        manager->TryShowTutorial(type, target, false, nullptr);
        Step();
        TutorialPanle* panel = Shown();
        ASSERT_NE(panel, nullptr);
        // Proves that there was a hole, so that the zero corners below come from losing the
        // target.
        EXPECT_NE(panel->hollowOutMask->TargetMax(), glm::vec3(0.0f));
        left->GetComponent<Hud>()->RemoveHud("Tutorial");
        Step();
        EXPECT_EQ(panel->hollowOutMask->TargetMin(), glm::vec3(0.0f));
        EXPECT_EQ(panel->hollowOutMask->TargetMax(), glm::vec3(0.0f));
        ASSERT_TRUE(panel->mask->GetGameObject().ActiveInHierarchy()) << "the catcher keeps its place";
        if (byCatcher)
            Tap(panel->mask->GetGameObject());
        else
            panel->TryClose();
        EXPECT_EQ(Shown(), nullptr);
        EXPECT_TRUE(progress.IsFinished(type));
        // The widget was removed above; the next round looks it up again and needs it back.
        left->GetComponent<Hud>()->Sethud(nullptr, "Tutorial");
    }
}

TEST_F(TutorialPanelTest, ATargetOrCallbackOfAnotherKindIsACastErrorWhileMissingOrNullOnesAreAbsent) {
    Config::TutorialInfo* step = &Info(TutorialType::义肢防御机制1);
    const Engine::Any info{Engine::Ref<Config::TutorialInfo>(step)};
    // Stored as the base Transform, the kind the panel reads; an Any is read back by the kind it
    // was stored as.
    const Engine::Any target{Engine::Ref<Engine::Transform>(Widget(left, "Tutorial"))};
    const Engine::Any next{std::function<void()>([] {})};
    struct Case {
        const char* what;
        Engine::AnyArray args;
        bool throws;
    };
    // Arguments are the info, the target and the callback, in that order. The last two may be left
    // out or empty, but a value of the wrong kind throws.
    const std::vector<Case> cases = {
        {"info only", {info}, false},
        {"null target and callback", {info, Engine::Any(), Engine::Any()}, false},
        {"target and callback", {info, target, next}, false},
        {"a name for the target", {info, Engine::Any("Tutorial"), next}, true},
        {"a number for the callback", {info, target, Engine::Any(3)}, true},
    };
    for (const Case& c : cases) {
        Engine::Ref<TutorialPanle> panel = Engine::GameObject::Create("panel")->AddComponent<TutorialPanle>();
        if (c.throws) {
            EXPECT_THROW(panel->OnStart(c.args), Engine::AnyKindError) << c.what;
        } else {
            EXPECT_NO_THROW(panel->OnStart(c.args)) << c.what;
        }
        Engine::Destroy(Engine::Ref<Engine::GameObject>(&panel->GetGameObject()));
        // The step used here pauses the battle, so the flag is cleared before the next case.
        Battle::SceneVariants::Pause(false);
    }
}

TEST_F(TutorialPanelTest, TryCloseDoesNothingWhileTheTargetLives) {
    manager->TryShowTutorial(TutorialType::义肢防御机制1, Widget(left, "Tutorial"), false, nullptr);
    Step();
    Shown()->TryClose();
    // Tapping the text finishes only a step without a target, so here it must change nothing.
    Tap(Shown()->contentText->GetGameObject());
    ASSERT_NE(Shown(), nullptr);
    EXPECT_FALSE(progress.IsFinished(TutorialType::义肢防御机制1));
}

TEST_F(PipelineTest, WithStepOneFinishedTheBattleHidesTheGuideAndPlayShowsNothing) {
    progress.list = {TutorialType::义肢防御机制1};
    BattleTutorialPipeline& tutorial = Pipeline();
    EXPECT_TRUE(tutorial.finished);
    EXPECT_FALSE(open->ActiveSelf());
    progress.list.clear();
    tutorial.Play();
    // Longer than the 65 or so frames within which the intro test below sees its first step.
    RunFrames(90);
    EXPECT_EQ(Shown(), nullptr) << "the finished flag is read once, when the battle starts";
}

TEST_F(PipelineTest, TheStageIntroStartsTheChainAndEachStepOpensTheNext) {
    BattleTutorialPipeline& tutorial = Pipeline();
    EXPECT_FALSE(tutorial.finished);
    EXPECT_TRUE(open->ActiveSelf());
    ObjectRef stage = Engine::GameObject::Create("intro");
    auto intro = stage->AddComponent<StageManager>();
    intro->tutorialPipeline = Engine::Ref<BattleTutorialPipeline>(pipeline);
    Step();
    // Nothing may show after 55 frames and the step must show after 10 more, which brackets a
    // delay of about one second at 60 frames a second.
    RunFrames(55);
    EXPECT_EQ(Shown(), nullptr) << "a second after the frame arrives (at once without one)";
    RunFrames(10);
    ASSERT_NE(Shown(), nullptr);
    EXPECT_EQ(Shown()->target.Get(), Widget(left, "Tutorial"));

    // One entry per step: the left hand's guide, the body's guide, two steps without a target, the
    // hand of cards, and two more without. They are looked up once, so the widgets must survive
    // the whole chain.
    const std::vector<Engine::Transform*> targets = {Widget(left, "Tutorial"), Widget(player, "Tutorial"), nullptr, nullptr,
                                                     Widget(player, "card-list"), nullptr, nullptr};
    for (int i = 0; i < 7; ++i) {
        ASSERT_NE(Shown(), nullptr) << "step " << i + 1;
        EXPECT_EQ(Shown()->info->type, TutorialType(i + 1));
        EXPECT_EQ(Shown()->target.Get(), targets[i]) << "step " << i + 1;
        // Places the step that the previous tap opened; without this frame FinishShown would find
        // nothing to tap.
        Step();
        EXPECT_TRUE(SceneVariants::IsPause());
        EXPECT_EQ(FinishShown(), TutorialType(i + 1));
    }
    EXPECT_EQ(Shown(), nullptr);
    EXPECT_EQ(progress.list.size(), 7u);
    EXPECT_FALSE(SceneVariants::IsPause());
}

TEST_F(PipelineTest, AStepWithoutANextIdEndsTheChain) {
    Info(TutorialType::义肢防御机制3).nextId = TutorialType::None;
    // Starts the chain directly, without the stage intro and its delay.
    Pipeline().Tutorial();
    for (int i = 0; i < 3; ++i) {
        Step();
        EXPECT_EQ(FinishShown(), TutorialType(i + 1));
    }
    RunFrames(30);
    EXPECT_EQ(Shown(), nullptr);
    // Step 4 is in the list and its prerequisite is met, so only the missing link keeps it from
    // opening.
    EXPECT_FALSE(progress.IsFinished(TutorialType::义肢防御机制4));
}

TEST_F(PipelineTest, AMissingWidgetEndsTheChainWithoutAStep) {
    // The first step points at this widget. The frame that follows lets the removal take effect
    // before the pipeline looks for it.
    left->GetComponent<Hud>()->RemoveHud("Tutorial");
    Step();
    Pipeline().Tutorial();
    RunFrames(10);
    EXPECT_EQ(Shown(), nullptr);
    EXPECT_TRUE(progress.list.empty());
}

} // namespace

namespace {

using namespace TutorialTest;

TEST_F(TutorialFixture, TheTemplatesGuideIsIdleButCutsOutATargetWhenGivenOne) {
    manager->TryShowTutorial(TutorialType::义肢防御机制1, nullptr, false, nullptr);
    Step();
    ASSERT_NE(Shown(), nullptr);
    RectGuidanceController& guide = *Shown()->rect;
    EXPECT_FALSE(guide.GetGameObject().ActiveSelf()) << "nothing in the game drives it";
    guide.GetGameObject().SetActive(true);
    Engine::RectTransform& target = RectOf(*Shown()->contentText);
    // The text serves as the target because it lies on the same canvas as the guide and has a
    // known size.
    guide.SetTarget(&target);
    ASSERT_TRUE(guide.canvas) << "the panel's own canvas";
    auto material = guide.GetGameObject().GetComponent<Engine::Image>()->material;
    ASSERT_NE(material, nullptr);
    // The mean of two opposite corners is the centre in world space; the material holds it in the
    // canvas's own space.
    const glm::vec3 centre = guide.canvas->GetTransform().InverseTransformPoint(
        (target.WorldCorners()[0] + target.WorldCorners()[2]) * 0.5f);
    EXPECT_NEAR(material->GetVector("_Center").x, centre.x, 0.01f);
    EXPECT_NEAR(material->GetVector("_Center").y, centre.y, 0.01f);
    RunFrames(90);
    // The sliders hold half sizes, so a finished guide just encloses the target.
    EXPECT_NEAR(material->GetFloat("_SliderX"), target.Size().x * 0.5f, 0.5f);
    EXPECT_NEAR(material->GetFloat("_SliderY"), target.Size().y * 0.5f, 0.5f);
}

} // namespace
