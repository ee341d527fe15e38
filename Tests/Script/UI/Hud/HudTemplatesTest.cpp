/*
 * Checks the shipped display templates against the code and the buff table that rely on them.
 * Widgets() pairs a template name with a function that looks for the parts its widget needs; one
 * test loads and instantiates each entry, and another collects the names used by display buffs and
 * requires an entry for each. The remaining tests cover the root that carries the widgets and the
 * icon records of the buff list.
 */
#include <functional>
#include <map>
#include <set>

#include "Script/DesignerScripts/Buff/BuffSupport.h"
#include "Script/DesingerTables/Buff.h"
#include "Engine/Core/Instantiate.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Tests/Script/Content/ContentFixture.h"
#include "Script/UI/Hud/ActionBar.h"
#include "Script/UI/Hud/BuffListUI.h"
#include "Script/UI/Hud/ChaDefValue.h"
#include "Script/UI/Hud/Hud.h"
#include "Script/UI/Hud/PlayerStateListener.h"

namespace {

using Check = std::function<void(Engine::GameObject&)>;

// Gives null both when the path finds no child and when the child lacks the component, so a single
// comparison with null covers either gap in a template.
template <typename T>
T* On(Engine::GameObject& object, const char* path) {
    Engine::Transform* found = object.GetTransform().Find(path);
    return found ? found->GetGameObject().GetComponent<T>().Get() : nullptr;
}

// A failed ASSERT returns from this function alone, which is why the checks return void and why
// the calling loop goes on to the next widget.
void HealthWidget(Engine::GameObject& widget) {
    auto listener = widget.GetComponent<PlayerStateListener>();
    ASSERT_TRUE(listener);
    EXPECT_TRUE(listener->hpNode);
    EXPECT_FALSE(listener->powerNode);
    EXPECT_TRUE(listener->text);
    // The fill may be assigned on the listener or just be a child named "fill"; one of the two is
    // enough.
    EXPECT_TRUE(listener->fill || On<Engine::Image>(widget, "fill"));
}

void PowerWidget(Engine::GameObject& widget) {
    auto listener = widget.GetComponent<PlayerStateListener>();
    ASSERT_TRUE(listener);
    // Has to be an ASSERT, since the next line follows the reference.
    ASSERT_TRUE(listener->powerNode);
    EXPECT_EQ(listener->powerNode->ChildCount(), 10) << "one pip per point of power";
    EXPECT_TRUE(listener->text);
    EXPECT_NE(On<Engine::Image>(widget, "fill"), nullptr);
}

void BuffList(Engine::GameObject& widget) {
    auto list = widget.GetComponent<BuffListUI>();
    ASSERT_TRUE(list);
    EXPECT_TRUE(list->buffListAsset);
    ASSERT_TRUE(list->list);
    // Child 0 is the cell that gets inspected, so an empty list must stop the check here.
    ASSERT_GE(list->list->ChildCount(), 1);
    Engine::GameObject& cell = list->list->GetChild(0)->GetGameObject();
    EXPECT_NE(On<Engine::Image>(cell, "icon"), nullptr);
    EXPECT_NE(On<Engine::Text>(cell, "stack"), nullptr);
}

void CastBar(Engine::GameObject& widget) {
    auto bar = widget.GetComponent<ActionBar>();
    ASSERT_TRUE(bar);
    EXPECT_TRUE(bar->actionBar);
}

void Shield(Engine::GameObject& widget) {
    auto shield = widget.GetComponent<ChaDefValue>();
    ASSERT_TRUE(shield);
    EXPECT_TRUE(shield->text);
}

// Asks for no component of its own, just a root that can be laid out as UI.
void Anchor(Engine::GameObject& widget) { EXPECT_NE(dynamic_cast<Engine::RectTransform*>(&widget.GetTransform()), nullptr); }

// Shared by the loading test and the coverage test. When a display buff names a new template, it
// needs an entry here, or the coverage test fails with that name.
const std::map<std::string, Check>& Widgets() {
    static const std::map<std::string, Check> widgets{
        {"HpBar", HealthWidget}, {"HpBoss", HealthWidget}, {"架势条", HealthWidget}, {"ui-power", PowerWidget},
        {"buff-list", BuffList}, {"ActionBar", CastBar},   {"护盾", Shield},        {"Tutorial", Anchor}};
    return widgets;
}

// Matches by suffix and needs something in front of it: "CardHud" has 7 characters, its last 3 are
// compared and it counts, while a bare "Hud" fails the size test. The model's tags must be set, as
// they are dereferenced directly.
bool IsDisplayBuff(const Battle::BuffModel& model) {
    for (const std::string& tag : *model.tags)
        if (tag.size() > 3 && tag.compare(tag.size() - 3, 3, "Hud") == 0) return true;
    return false;
}

} // namespace

using HudTemplates = ContentTest::ShippedContent;

TEST_F(HudTemplates, TheRootIsAFollowingWorldCanvas) {
    // Opened before the load so that messages from both loading and instantiating are counted at
    // the end.
    Engine::LogCapture log;
    auto root = Engine::Resources::Load<Engine::GameObject>("Prefabs/Hud/Hud");
    ASSERT_TRUE(root);
    Engine::GameObject& copy = *Engine::Instantiate(*root);
    EXPECT_NE(dynamic_cast<Engine::RectTransform*>(&copy.GetTransform()), nullptr);
    auto follow = copy.GetComponent<SyncTransform>();
    ASSERT_TRUE(follow);
    EXPECT_TRUE(follow->syncx && follow->syncy) << "the display stays over its card";
    auto canvas = copy.GetComponent<Engine::Canvas>();
    ASSERT_TRUE(canvas);
    EXPECT_EQ(canvas->renderMode, Engine::RenderMode::WorldSpace);
    EXPECT_EQ(log.Entries().size(), 0u);
}

TEST_F(HudTemplates, EveryWidgetLoadsWithTheComponentsTheDisplayHookUses) {
    Engine::LogCapture log;
    for (const auto& [name, check] : Widgets()) {
        SCOPED_TRACE(name);
        auto widget = Engine::Resources::Load<Engine::GameObject>("prefabs/Hud/" + name);
        // Unlike an ASSERT inside a check, this one ends the whole test, so the widgets after a
        // missing template are not looked at.
        ASSERT_TRUE(widget);
        check(*Engine::Instantiate(*widget));
    }
    // The capture spans the whole loop and the trace is out of scope by now, so a failure here
    // shows the message but not which widget caused it.
    for (const Engine::LogEntry& entry : log.Entries()) ADD_FAILURE() << "logged while loading: " << entry.message;
}

TEST_F(HudTemplates, EveryWidgetADisplayBuffNamesHasATemplate) {
    std::set<std::string> named;
    for (const std::string& key : DesingerTables::Buff::data.Keys()) {
        const Battle::BuffModel& model = DesingerTables::Buff::data[key];
        // The first parameter of the buff's onOccur hook is the widget's name. Names go into a
        // set, so several buffs may share one widget.
        if (IsDisplayBuff(model)) named.insert(DesignerScripts::BuffSupport::TextAt(model.onOccurParams, 0));
    }
    // The hand's widget is the hand's own template.
    named.erase("card-list");
    // Guards the loop below, which would pass without checking anything if the tag filter matched
    // no buff.
    EXPECT_GE(named.size(), 7u);
    for (const std::string& name : named) EXPECT_TRUE(Widgets().count(name)) << name;
}

TEST_F(HudTemplates, TheBuffIconsNameCarriedBuffsOnceEachWithItsSprite) {
    auto list = Engine::Resources::Load<Engine::GameObject>("prefabs/Hud/buff-list");
    ASSERT_TRUE(list);
    Config::BuffListAsset* icons = Engine::Instantiate(*list)->GetComponent<BuffListUI>()->buffListAsset.Get();
    ASSERT_NE(icons, nullptr);
    std::set<std::string> modelIds;
    // Collects the id stored in the model, not the table key, because the icon records are
    // compared with model ids.
    for (const std::string& key : DesingerTables::Buff::data.Keys()) modelIds.insert(DesingerTables::Buff::data[key].id);
    std::set<std::string> seen;
    ASSERT_FALSE(icons->list.empty());
    for (const Config::BuffInfo& info : icons->list) {
        EXPECT_TRUE(modelIds.count(info.id)) << info.id;
        // insert reports false in second when the id is already in the set, which is how a
        // duplicate record shows up.
        EXPECT_TRUE(seen.insert(info.id).second) << "listed twice: " << info.id;
        EXPECT_TRUE(info.icon) << "no icon for " << info.id;
    }
}
