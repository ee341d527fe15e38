/*
 * Checks the panel stack of the UI layers and the list helper that fills cells. The stack tests
 * push journal panels onto a fresh layer; each panel writes its hooks to one shared journal, and
 * the tests compare that text to prove the order of creating, starting, pausing, resuming and
 * stopping. TakeJournal empties the journal as it reads it, so each comparison covers just the
 * steps since the last one. The list tests build on the same fixture and count fills, children and
 * active cells instead.
 */
#include "Engine/Core/GameObject.h"
#include "Script/UI/ListUIHelper.h"
#include "Script/UI/UILayer.h"
#include "Tests/Script/GameFixture.h"

using namespace GameTest;
using Manager::UIBase;
using Manager::UILayer;

namespace {

// One journal serves all panels, so the order of hooks across different panels is kept too. SetUp
// clears it because the static outlives a single test.
std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

// A panel that writes each hook it gets, and whether its object was active then.
class JournalPanel : public UIBase {
public:
    std::string tag;
    void OnCreate() override { Note("OnCreate"); }
    void OnStart(const Engine::AnyArray& args) override {
        Note(GetGameObject().ActiveSelf() ? "OnStart(active)" : "OnStart(inactive)");
        if (!args.empty()) Note("arg " + std::to_string(args[0].Get<int>()));
    }
    // These overrides do not call the base hooks, yet the tests see objects go inactive and active
    // again; that switching is therefore the work of the stack, not of the hook.
    void OnResume() override { Note("OnResume"); }
    void OnStop() override { Note("OnStop"); }
    void OnPause() override { Note("OnPause"); }
    static void DeclareFields(Engine::FieldList<JournalPanel>& f) {
        UIBase::DeclareFields(f);
        // The tests never set a tag by hand: it comes with the template, which is why it must be a
        // declared field.
        f.Add("tag", &JournalPanel::tag);
    }

private:
    void Note(const std::string& hook) { Journal().push_back(tag + "." + hook); }
};

// Stands for any behaviour component on a list cell's part.
class CellPart : public Engine::Component {
public:
    static void DeclareFields(Engine::FieldList<CellPart>&) {}
};

} // namespace

class PanelStackTest : public GameDataTest {
protected:
    void SetUp() override {
        GameDataTest::SetUp();
        // The static makes the registration run once per process, although SetUp runs for each
        // test.
        static bool registered = Engine::TypeRegistry::Register<JournalPanel>("JournalPanel") &&
                                 Engine::TypeRegistry::Register<CellPart>("CellPart");
        (void)registered;
        // Must come before the new layer is added: layers register by name, and a "TipLayer" left
        // from an earlier test would count as a duplicate and log an error.
        UILayer::layers().clear();
        Journal().clear();
        _layer = Engine::GameObject::Create("TipLayer")->AddComponent<UILayer>();
    }
    JournalPanel* Push(UIBase& on, const char* name) { return on.PushUi<JournalPanel>(std::string("Prefabs/UI/journal-") + name); }
    // Returns the entries and leaves an empty journal in one step. Tests also call it just to drop
    // the entries of their preparation.
    std::vector<std::string> TakeJournal() { return std::exchange(Journal(), {}); }
    Engine::Ref<UILayer> _layer;
};

TEST_F(PanelStackTest, PushPausesTheOneBelowAfterCreatingTheNewOne) {
    JournalPanel* a = _layer->PushUi<JournalPanel>("Prefabs/UI/journal-A", {7});
    JournalPanel* b = Push(*_layer, "B");
    // The 7 arrives as args[0] and is written as "arg 7"; B was pushed without arguments and so
    // has no such entry.
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"A.OnCreate", "A.OnStart(active)", "A.arg 7", "B.OnCreate", "A.OnPause",
                                                       "B.OnStart(active)"}));
    EXPECT_FALSE(a->GetGameObject().ActiveSelf());
    EXPECT_EQ(b->parent(), _layer.Get());
    EXPECT_EQ(&b->GetTransform().Parent()->GetGameObject(), &_layer->GetGameObject());

    // Taken before Back, since a Ref turns false once its object is destroyed, while the raw
    // pointer b could no longer be asked.
    Engine::Ref<JournalPanel> bRef(b);
    b->Back();
    EXPECT_FALSE(bRef) << "the closed panel is destroyed";
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"B.OnStop", "A.OnResume"}));
    EXPECT_TRUE(a->GetGameObject().ActiveSelf());
    ASSERT_EQ(_layer->Children().size(), 1u);
    EXPECT_EQ(_layer->Children().back().Get(), a);
}

TEST_F(PanelStackTest, BackWalksDownTheStackAndTheLastLeavesTheLayerEmpty) {
    JournalPanel* a = Push(*_layer, "A");
    JournalPanel* b = Push(*_layer, "B");
    JournalPanel* c = Push(*_layer, "C");
    TakeJournal();
    c->Close();
    b->Back();
    a->Back();
    // Each step down stops the closed panel first and then resumes the one below. A is the last,
    // so no resume follows its stop.
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"C.OnStop", "B.OnResume", "B.OnStop", "A.OnResume", "A.OnStop"}));
    EXPECT_TRUE(_layer->Children().empty());
}

TEST_F(PanelStackTest, BackOnAPanelBelowTheTopLogsAndResumesTheTopAgain) {
    JournalPanel* a = Push(*_layer, "A");
    JournalPanel* b = Push(*_layer, "B");
    // Switched off by hand so that the final check means something: B can only be active again
    // because the failed Back resumed it.
    b->GetGameObject().SetActive(false);
    TakeJournal();
    Engine::LogCapture log;
    a->Back();
    EXPECT_TRUE(log.Contains("弹出的UI 不是当前UI", Engine::LogLevel::Error));
    EXPECT_EQ(TakeJournal(), std::vector<std::string>{"B.OnResume"});
    EXPECT_EQ(_layer->Children().size(), 2u);
    EXPECT_TRUE(a->IsAlive());
    EXPECT_TRUE(b->GetGameObject().ActiveSelf());
}

TEST_F(PanelStackTest, BackWithoutAParentOnlyStopsThatPanel) {
    JournalPanel* a = Push(*_layer, "A");
    // Instantiated directly instead of pushed, so it has no parent panel and stands on no stack.
    // Back must then leave A, which is on the layer, alone.
    Engine::Ref<Engine::GameObject> loose = Engine::Instantiate(*Engine::Resources::Load<Engine::GameObject>("Prefabs/UI/journal-B"));
    JournalPanel* stray = loose->GetComponent<JournalPanel>().Get();
    TakeJournal();
    stray->Back();
    EXPECT_EQ(TakeJournal(), std::vector<std::string>{"B.OnStop"});
    EXPECT_FALSE(loose);
    EXPECT_TRUE(a->GetGameObject().ActiveSelf());
}

TEST_F(PanelStackTest, ChangeUiReplacesTheTopWithoutResumingAnything) {
    // On an empty layer there is nothing to replace, so ChangeUi behaves like a push.
    JournalPanel* a = _layer->ChangeUi<JournalPanel>("Prefabs/UI/journal-A");
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"A.OnCreate", "A.OnStart(active)"}));
    Push(*_layer, "B");
    TakeJournal();
    _layer->ChangeUi<JournalPanel>("Prefabs/UI/journal-C");
    // B is stopped before C is created. A stays in the stack without a resume, so the layer ends
    // with two children, A and C.
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"B.OnStop", "C.OnCreate", "C.OnStart(active)"}));
    EXPECT_FALSE(a->GetGameObject().ActiveSelf()) << "the panel below stays paused";
    EXPECT_EQ(_layer->Children().size(), 2u);
}

TEST_F(PanelStackTest, PanelsStackInsidePanelsAndPopToRootStopsNewestFirst) {
    JournalPanel* a = Push(*_layer, "A");
    // A panel is a stack of its own: B and C become children of A, not of the layer. PopToRoot on
    // A therefore stops those two and leaves A itself without a stop.
    Push(*a, "B");
    Push(*a, "C");
    TakeJournal();
    a->PopToRoot();
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"C.OnStop", "B.OnStop"}));
    EXPECT_TRUE(a->Children().empty());
}

TEST_F(PanelStackTest, PopToRootStopsEachChildNewestFirstEvenOneDestroyedThisFrame) {
    JournalPanel* a = Push(*_layer, "A");
    JournalPanel* b = Push(*_layer, "B");
    Push(*_layer, "C");
    // Destroy takes effect at the next flush. Until then B's memory is still there, so PopToRoot
    // can still give it OnStop.
    Engine::Destroy(&b->GetGameObject());
    TakeJournal();
    _layer->PopToRoot();
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"C.OnStop", "B.OnStop", "A.OnStop"})) << "no panel is resumed";
    EXPECT_TRUE(_layer->Children().empty());
    EXPECT_EQ(a->parent(), nullptr);
    EXPECT_EQ(b->parent(), nullptr);

    // A child whose memory is already gone is dropped without a hook.
    JournalPanel* d = Push(*_layer, "A");
    Push(*_layer, "B");
    Engine::Destroy(&d->GetGameObject());
    // The flush frees the panel, so this time the stack holds an entry that leads to nothing and
    // must be skipped.
    Engine::World::FlushDestroyed();
    TakeJournal();
    _layer->PopToRoot();
    EXPECT_EQ(TakeJournal(), std::vector<std::string>{"B.OnStop"});
    EXPECT_TRUE(_layer->Children().empty());
}

TEST_F(PanelStackTest, BadTemplatesPushNothing) {
    // Both calls throw, and neither may leave an entry behind, or a later Back or PopToRoot would
    // meet a panel that was never started.
    EXPECT_THROW(Push(*_layer, "missing"), std::runtime_error);
    EXPECT_THROW(_layer->PushUi<JournalPanel>("Prefabs/UI/plain"), std::runtime_error);
    EXPECT_TRUE(_layer->Children().empty());
}

TEST_F(PanelStackTest, LayersRegisterByNameAndTheNewerWins) {
    EXPECT_EQ(&UILayer::GetTipLayer(), _layer.Get());
    // SetUp makes just the tip layer, and asking for an unregistered one throws instead of
    // returning null.
    EXPECT_THROW(UILayer::GetConfirmLayer(), std::out_of_range);
    Engine::LogCapture log;
    Engine::Ref<UILayer> second = Engine::GameObject::Create("TipLayer")->AddComponent<UILayer>();
    EXPECT_TRUE(log.Contains("ui层重复了:TipLayer", Engine::LogLevel::Error));
    EXPECT_EQ(&UILayer::GetTipLayer(), second.Get());
    // The older layer goes while the newer one holds the shared name. Its removal must not take
    // the newer one's registration with it; the name is freed when the registered layer itself is
    // destroyed.
    Engine::Destroy(_layer);
    Engine::World::FlushDestroyed();
    EXPECT_EQ(&UILayer::GetTipLayer(), second.Get());
    Engine::Destroy(second);
    Engine::World::FlushDestroyed();
    EXPECT_THROW(UILayer::GetTipLayer(), std::out_of_range);
}

class ListViewTest : public PanelStackTest {
protected:
    // A list whose first child is the cell template: a part with behaviour and a plain label part.
    void SetUp() override {
        PanelStackTest::SetUp();
        _list = Engine::GameObject::Create("list");
        // Two cells exist beforehand, so a list of 5 reuses cells 0 and 1 and has to make cells 2,
        // 3 and 4.
        for (int i = 0; i < 2; ++i) {
            Engine::Ref<Engine::GameObject> cell = Engine::GameObject::Create("cell", &_list->GetTransform());
            Engine::GameObject::Create("icon", &cell->GetTransform())->AddComponent<CellPart>();
            Engine::GameObject::Create("label", &cell->GetTransform());
        }
    }
    Engine::Transform& List() { return _list->GetTransform(); }
    Engine::GameObject& Part(int cell, const char* name) {
        return List().GetChild(cell)->Find(name)->GetGameObject();
    }
    Engine::Ref<Engine::GameObject> _list;
};

TEST_F(ListViewTest, ReusesCellsThenCopiesTheFirstNewCell) {
    std::vector<int> filled;
    // Records the index of each call, which shows both how often cells are filled and in which
    // order.
    auto fill = [&](Engine::Transform& cell, int index) {
        filled.push_back(index);
        // The first new cell's fill hides both parts; its copies bring back only the one with behaviour.
        if (index == 2) {
            cell.Find("icon")->GetGameObject().SetActive(false);
            cell.Find("label")->GetGameObject().SetActive(false);
        }
        cell.GetGameObject().SetName("cell" + std::to_string(index));
    };
    Engine::Transform& templateCell = *List().GetChild(0);
    Manager::ListUIHelper::CreateListView(List(), templateCell, 5, fill, true);
    EXPECT_EQ(filled, (std::vector<int>{0, 1, 2, 3, 4}));
    ASSERT_EQ(List().ChildCount(), 5);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(List().GetChild(i)->GetGameObject().Name(), "cell" + std::to_string(i));
    // Cells 3 and 4 were copied from cell 2 after its fill: the behaviour part came back on, the label did not.
    EXPECT_TRUE(Part(3, "icon").ActiveSelf());
    EXPECT_FALSE(Part(3, "label").ActiveSelf());
    EXPECT_TRUE(Part(4, "icon").ActiveSelf());
    EXPECT_FALSE(Part(4, "label").ActiveSelf());
    EXPECT_TRUE(Part(1, "label").ActiveSelf()) << "reused cells are not copied";

    filled.clear();
    // Shrinking from 5 to 2 fills cells 0 and 1 and switches cells 2 to 4 off, keeping them for a
    // later, longer list.
    Manager::ListUIHelper::CreateListView(List(), templateCell, 2, fill, true);
    EXPECT_EQ(filled, (std::vector<int>{0, 1}));
    EXPECT_EQ(List().ChildCount(), 5) << "cells are never destroyed";
    for (int i = 0; i < 5; ++i) EXPECT_EQ(List().GetChild(i)->GetGameObject().ActiveSelf(), i < 2) << i;

    filled.clear();
    Manager::ListUIHelper::CreateListView(List(), templateCell, 0, fill, true);
    EXPECT_TRUE(filled.empty());
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(List().GetChild(i)->GetGameObject().ActiveSelf());
    // Zero is a valid count that hides all cells; a negative one is refused with an exception.
    EXPECT_THROW(Manager::ListUIHelper::CreateListView(List(), templateCell, -1, fill, true), std::invalid_argument);
}
