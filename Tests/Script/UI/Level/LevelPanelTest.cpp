/*
 * Clicks through the level list of the menu and checks the parts an entry shows, the battle it
 * starts and the enemy details it opens. Tests that need the list call OpenWithCleared first,
 * because the list reflects the clear records present when the menu opens. They then reach an
 * entry through Entry(level) and a child path, and read visibility, text or bounds from it.
 * Enemies come either from the level's own config or from Monster, whose assets stay owned by
 * _monsters while the test body uses them.
 */
#include <memory>

#include "Engine/UI/Image.h"
#include "Script/Data/LevelListData.h"
#include "Script/UI/Level/MonsterDetailsPanel.h"
#include "Tests/Script/UI/MenuScene.h"

namespace {

using Manager::MonsterCells;
using Manager::MonsterDetailsPanel;
using Manager::MonsterList;

// The level page of the shipped menu over the shipped level list, with the test's own cleared levels.
class LevelPanelTest : public GameTest::MenuSceneTest {
protected:
    // Records the cleared levels, then enters the menu, which builds the list from them.
    void OpenWithCleared(std::initializer_list<int> cleared) {
        // The clears go in after LoadAll, so they are added on top of whatever was loaded, and
        // before OpenMenu, which reads them.
        Manager::GameStart::EnsureSystems();
        Manager::SaveManager::Instance()->LoadAll();
        Data::LevelListData* data = Engine::Resources::Load<Data::LevelListData>("Data/通关记录").Get();
        for (int level : cleared) data->AddClear(level, 0);
        OpenMenu();
    }
    // The same part takes the click that expands an entry and the click that folds it, so two
    // calls in a row for one open level leave it folded.
    void ClickHeader(int level) { Click(Entry(level).Find("foldout-off")->GetGameObject()); }
    Engine::Image& Bg(int level) const {
        return *Entry(level).Find("foldout-off/bg")->GetGameObject().GetComponent<Engine::Image>();
    }
    // Looks only at the last child of the tip layer. The result is null both when the layer is
    // empty and when another kind of panel is last, so tests assert on it before they use it.
    MonsterDetailsPanel* Details() const {
        const auto& panels = Manager::UILayer::GetTipLayer().Children();
        return panels.empty() ? nullptr : dynamic_cast<MonsterDetailsPanel*>(panels.back().Get());
    }
    // A fighter config made in code, kept alive by the test.
    Engine::Ref<Config::MonsterAsset> Monster(const std::string& name, float x, std::vector<std::string> tags = {}) {
        // The name doubles as the icon name, which lets a test work out the expected sprite path
        // from the name alone.
        auto monster = std::make_unique<Config::MonsterAsset>();
        monster->SetName(name);
        monster->pos = {x, 0, 0};
        monster->tags = std::move(tags);
        monster->icon = name;
        // Growing the vector moves the unique_ptrs but not the assets they own, so a Ref handed
        // out earlier still points at its asset.
        _monsters.push_back(std::move(monster));
        return Engine::Ref<Config::MonsterAsset>(_monsters.back().get());
    }

    // Where `path` under the entry lies, in the level list's viewport.
    Engine::Bounds InView(Engine::Transform& root, const char* path) const {
        // A null path means the entry itself. Any other path must exist under the root and name a
        // RectTransform, since the result is dereferenced and cast without a check.
        Engine::Transform* part = path ? root.Find(path) : &root;
        return Engine::RectTransform::RelativeBounds(Viewport(), static_cast<Engine::RectTransform&>(*part));
    }
    // The list root moves inside its parent when the list scrolls, so bounds measured against that
    // parent tell what part of an entry is on the page.
    Engine::RectTransform& Viewport() const { return static_cast<Engine::RectTransform&>(*Levels().listRoot->Parent()); }
    // The comparisons are strict, so boxes that only touch do not overlap: x ranges 0 to 10 and 10
    // to 20 fail at 10 < 10. Depth plays no part.
    static bool Overlap(const Engine::Bounds& a, const Engine::Bounds& b) {
        return a.Min().x < b.Max().x && b.Min().x < a.Max().x && a.Min().y < b.Max().y && b.Min().y < a.Max().y;
    }

    std::vector<std::unique_ptr<Config::MonsterAsset>> _monsters;
};

// Winning a boss level from the picker clears a level that is not open yet: the entry shows the
// lock and the clear stamp at once, and neither may hide the other or the level's name.
TEST_F(LevelPanelTest, AClearedLevelThatIsNotOpenShowsTheLockAndTheStampApart) {
    // Level 3 is recorded without level 2 before it, which is what makes the entry cleared and
    // still locked.
    OpenWithCleared({3});
    Frames(1);
    ASSERT_TRUE(Shown(Entry(3), "foldout-off/lock"));
    ASSERT_TRUE(Shown(Entry(3), "foldout-off/cleared"));
    EXPECT_FALSE(Shown(Entry(3), "foldout-off/unlock"));
    // Two lock parts against four others give eight pairs, all measured in viewport space so that
    // their bounds can be compared.
    const char* lockParts[] = {"foldout-off/lock/icon", "foldout-off/lock/text"};
    const char* otherParts[] = {"foldout-off/cleared/stamp", "foldout-off/cleared/state", "foldout-off/cleared/title",
                                "foldout-off/name/text"};
    for (const char* lock : lockParts)
        for (const char* other : otherParts)
            EXPECT_FALSE(Overlap(InView(Entry(3), lock), InView(Entry(3), other))) << lock << " covers " << other;
}

// An entry expanded near the page's end scrolls up until its body and battle button show whole.
TEST_F(LevelPanelTest, ExpandingAnEntryScrollsItWhollyIntoView) {
    // Clearing levels 0 to 2 opens level 3. Without that the click on its header would be refused
    // and nothing would expand.
    OpenWithCleared({0, 1, 2});
    // The viewport measured against itself gives the visible area in the same space that InView
    // uses.
    const Engine::Bounds view = Engine::RectTransform::RelativeBounds(Viewport(), Viewport());
    ASSERT_LT(InView(Entry(3), "foldout-off").Max().y, view.Max().y) << "the fourth header starts on the page";
    ClickHeader(3);
    Frames(1);
    ASSERT_TRUE(Shown(Entry(3), "foldout-on"));
    for (const char* part : {"foldout-off", "foldout-on", "foldout-on/btn-battle"}) {
        const Engine::Bounds shown = InView(Entry(3), part);
        // Half a unit of slack is allowed at both edges: a part that sticks out by 0.4 passes, one
        // that sticks out by 0.6 fails.
        EXPECT_GE(shown.Min().y, view.Min().y - 0.5f) << part;
        EXPECT_LE(shown.Max().y, view.Max().y + 0.5f) << part;
    }
}

TEST_F(LevelPanelTest, WithNothingClearedOnlyTheFirstLevelIsOpenAndALockedOneRefusesToExpand) {
    OpenWithCleared({});
    const int levels = Levels().listRoot->ChildCount();
    // One entry per configured level is required before the loop, which uses the same index for
    // the entry and for the config list.
    ASSERT_EQ(levels, int(Levels().levelListConfig->list.size()));
    for (int level = 0; level < levels; ++level) {
        // With no clears, level 0 alone is open, and the lock, the unlock part and the tint are
        // all expected from this one flag.
        const bool open = level == 0;
        EXPECT_EQ(Shown(Entry(level), "foldout-off/lock"), !open) << level;
        EXPECT_EQ(Shown(Entry(level), "foldout-off/unlock"), open) << level;
        EXPECT_FALSE(Shown(Entry(level), "foldout-off/cleared")) << level;
        EXPECT_FALSE(Shown(Entry(level), "foldout-on")) << "every entry starts folded";
        // An open banner keeps its own colours under a white tint. A locked one is drawn at half
        // brightness but fully opaque.
        EXPECT_EQ(Bg(level).color, open ? Engine::Color(1, 1, 1, 1) : Engine::Color(0.5f, 0.5f, 0.5f, 1)) << level;
        EXPECT_EQ(Bg(level).sprite, Levels().levelListConfig->list[level].miniBg) << level;
        // The equality above would also hold if both sprites were null, so the sprite is checked
        // on its own.
        EXPECT_TRUE(Bg(level).sprite) << "every level has its banner";
        EXPECT_EQ(TextOf(Entry(level), "foldout-off/name/text"), Levels().levelListConfig->list[level].name);
    }
    EXPECT_EQ(TextOf(Entry(0), "foldout-off/unlock/title"), "序章");
    ClickHeader(2);
    // The refusal has to be visible to the player and leave no trace in the list: one toast, no
    // expanded body and no remembered selection.
    EXPECT_EQ(Toasts(), std::vector<std::string>{"未解锁"});
    EXPECT_FALSE(Shown(Entry(2), "foldout-on"));
    EXPECT_FALSE(Levels().lastSelected);
}

// One clear moves two entries: level 0 goes from its unlock part to its cleared part, and level 1
// from locked to open. Level 2 stays locked, so a clear opens just the next level.
TEST_F(LevelPanelTest, AClearedLevelShowsItsTitleAsClearedAndOpensTheNext) {
    OpenWithCleared({0});
    EXPECT_TRUE(Shown(Entry(0), "foldout-off/cleared"));
    EXPECT_FALSE(Shown(Entry(0), "foldout-off/unlock"));
    EXPECT_FALSE(Shown(Entry(0), "foldout-off/lock"));
    EXPECT_EQ(TextOf(Entry(0), "foldout-off/cleared/title"), "序章");
    EXPECT_TRUE(Shown(Entry(1), "foldout-off/unlock"));
    EXPECT_EQ(TextOf(Entry(1), "foldout-off/unlock/title"), "第一关");
    EXPECT_TRUE(Shown(Entry(2), "foldout-off/lock"));
}

TEST_F(LevelPanelTest, OneEntryIsExpandedAtATimeAndASecondClickFoldsItUp) {
    OpenWithCleared({0});
    ClickHeader(0);
    EXPECT_TRUE(Shown(Entry(0), "foldout-on"));
    EXPECT_EQ(TextOf(Entry(0), "foldout-on/name"), "木人桩");
    EXPECT_EQ(TextOf(Entry(0), "foldout-on/desc/text"), Levels().levelListConfig->list[0].desc);
    // Expanding level 1 must fold level 0 without a click on it. The later second click on level 1
    // folds that entry too and empties lastSelected.
    ClickHeader(1);
    EXPECT_FALSE(Shown(Entry(0), "foldout-on"));
    EXPECT_TRUE(Shown(Entry(1), "foldout-on"));
    EXPECT_EQ(TextOf(Entry(1), "foldout-on/name"), "山贼");
    ClickHeader(1);
    EXPECT_FALSE(Shown(Entry(1), "foldout-on"));
    EXPECT_FALSE(Levels().lastSelected);
}

TEST_F(LevelPanelTest, TheBattleButtonNeedsAFullDeckAndThenStartsThatLevel) {
    OpenWithCleared({0});
    ClickHeader(1);
    // Read after the header is expanded, so the comparison below covers the refused battle button
    // alone.
    const int before = GameUtility::GameState::level;
    EmptyOneSlot();
    Click(Entry(1).Find("foldout-on/btn-battle")->GetGameObject());
    EXPECT_EQ(Toasts(), std::vector<std::string>{"出战卡牌不足八张"});
    EXPECT_EQ(GameUtility::GameState::level, before);
    EXPECT_EQ(TipPanels(), 0);

    // Index 7 is the eighth slot. With a card id there the deck is complete again, and the very
    // same button now goes through.
    Manager::DataManager::BuildCardData()->Current().cardList[7] = "坚毅";
    Click(Entry(1).Find("foldout-on/btn-battle")->GetGameObject());
    EXPECT_EQ(GameUtility::GameState::level, 1);
    // The level is checked right after the click and again once the battle scene is active, which
    // would catch a scene load that resets it.
    ASSERT_TRUE(RunUntilScene("Battle"));
    EXPECT_EQ(GameUtility::GameState::level, 1) << "the battle is fought at the chosen level";
}

TEST_F(LevelPanelTest, TheGroupNameIsTheFirstConfiguredEnemyUpToItsFirstDash) {
    struct Case { const char* name; const char* group; };
    // The cases cover a dash in the middle, no dash, two dashes and a leading dash. "A-B-C" stops
    // at its first dash and gives "A", while "-手" has nothing before the dash and gives an empty
    // name.
    for (const Case c : {Case{"山贼-左手", "山贼"}, Case{"山贼", "山贼"}, Case{"A-B-C", "A"}, Case{"-手", ""}}) {
        // The named enemy is first in the list but stands to the right, at 5 against -5. The group
        // name must therefore come from list order, not from the left-to-right order of the cells.
        MonsterList list = {Monster(c.name, 5), Monster("其他-右手", -5)};
        EXPECT_EQ(MonsterCells::GroupName(list), c.group) << c.name;
    }
    // An empty list has no first enemy to read and must give an empty name.
    EXPECT_EQ(MonsterCells::GroupName({}), "");
}

TEST_F(LevelPanelTest, EnemiesAreShownLeftToRightAndACellOpensTheDetailsOnThatEnemy) {
    OpenWithCleared({});
    ClickHeader(0);
    // The list order is x = 2, -3, 0, so sorting by x gives -3, 0, 2: left hand, body, right hand.
    MonsterList list = {Monster("山贼-右手", 2, {"肢体"}), Monster("山贼-左手", -3, {"肢体"}), Monster("山贼", 0, {"身躯"})};
    Engine::Transform& cells = *Entry(0).Find("foldout-on/list");
    Levels().SetMonsterList(cells, list);
    // Sprites are compared only after two frames, which leaves time for the icon loads to land.
    Frames(2);
    const char* order[] = {"山贼-左手", "山贼", "山贼-右手"};
    // A plate shows the part of the name after the dash, so "山贼-左手" gives "左手". A name with no
    // dash is shown whole.
    const char* plates[] = {"左手", "山贼", "右手"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(TextOf(*cells.GetChild(i), "plate/name"), plates[i]) << i;
        Engine::Ref<Engine::Image> icon = cells.GetChild(i)->Find("icon")->GetGameObject().GetComponent<Engine::Image>();
        EXPECT_EQ(icon->sprite, Engine::Resources::Load<Engine::Sprite>(std::string("Icon/Actor/") + order[i])) << i;
        EXPECT_FALSE(Shown(*cells.GetChild(i), "selected"));
    }
    Click(cells.GetChild(1)->GetGameObject());
    ASSERT_TRUE(Details());
    EXPECT_EQ(Details()->lastSelected.Get(), Details()->slotRoot->GetChild(1)) << "the same sorted position";
    EXPECT_TRUE(Details()->descText->GetGameObject().ActiveSelf()) << "the enemy at x = 0 is the body";
    EXPECT_EQ(TextOf(Details()->GetTransform(), "box/title"), "山贼");
    for (int i = 0; i < 3; ++i) EXPECT_EQ(TextOf(*Details()->slotRoot->GetChild(i), "plate/name"), plates[i]) << i;
}

TEST_F(LevelPanelTest, TheExpandedBodyOpensTheDetailsWithTheBodySelected) {
    OpenWithCleared({});
    ClickHeader(0);
    // The hint is text over the body's own clickable background.
    Click(Entry(0).Find("foldout-on/hint")->GetGameObject());
    ASSERT_TRUE(Details());
    // Sorted with the same function as the cells, so an index into this list is also the index of
    // a slot in the details panel.
    const MonsterList sorted = MonsterCells::Sorted(Levels().levelListConfig->list[0].enemys);
    int body = -1;
    // The loop has no break, so the last body in sorted order wins if a level has several.
    for (int i = 0; i < int(sorted.size()); ++i)
        if (sorted[i]->Is身躯()) body = i;
    ASSERT_GE(body, 0);
    EXPECT_EQ(Details()->lastSelected.Get(), Details()->slotRoot->GetChild(body));
    EXPECT_TRUE(Details()->descText->GetGameObject().ActiveSelf());
    EXPECT_EQ(Details()->descText->text, sorted[body]->desc);
    EXPECT_FALSE(Details()->cardRoot->GetGameObject().ActiveSelf());
    Click(Details()->GetTransform().Find("box/close")->GetGameObject());
    // Destroyed objects are flushed by hand, so the count below does not depend on a frame being
    // run.
    Engine::World::FlushDestroyed();
    EXPECT_EQ(TipPanels(), 0) << "the close button closes the details";
}

} // namespace
