/*
 * Checks two views of a fighter's property record: the upgrade list inside the shipped character
 * panel, and a plain text list that prints the amounts of a record. The panel test works through a
 * menu page and a tap, the record test builds its own small object tree, and the label test calls
 * a static function with no scene. Both views are judged by which child objects are active,
 * because lines out of use stay in the tree hidden.
 */
#include "Engine/UI/Text.h"
#include "Tests/Script/UI/MenuFixture.h"
#include "Script/UI/Character/ChaPanel.h"
#include "Script/UI/Character/ChaPropertyList.h"
#include "Script/UI/Character/PropertyListView.h"

namespace {

using Manager::DataManager;

class CharacterPageTest : public MenuTest::MenuFixture {};

// No field of the property record is marked upgradable, so the list stays empty however the fighter changes.
TEST_F(CharacterPageTest, PropertyListStaysEmptyRebuildsOnChangesAndItsButtonDoesNothing) {
    ChaPanel& page = Page<ChaPanel>("Prefabs/UI/character-panel");
    ChaPropertyList& list = *page.GetComponentInChildren<ChaPropertyList>();
    ASSERT_TRUE(list.propertyAsset && list.listTransform);
    Engine::GameObject& templateCell = list.listTransform->GetChild(0)->GetGameObject();
    EXPECT_FALSE(templateCell.ActiveSelf()) << "the template cell is hidden";
    EXPECT_TRUE(list.propList.empty());

    // A copy, like the gold below, so the comparison after the tap is with the values from before
    // it.
    const Battle::ChaProperty before = list.propertyAsset->prop;
    const int gold = DataManager::goldData()->value();
    Tap(page, "header/property/btnLevelUp");
    EXPECT_EQ(list.propertyAsset->prop, before);
    EXPECT_EQ(DataManager::goldData()->value(), gold);

    // The list is empty before and after a rebuild, so a rebuild leaves no other trace. Switching
    // the template on by hand plants one: it goes dark again when the property change runs the
    // rebuild.
    templateCell.SetActive(true);
    list.propertyAsset->AppleProp(Battle::ChaProperty(0, 5));
    EXPECT_FALSE(templateCell.ActiveSelf()) << "a property change rebuilds the list";
}

TEST(ChaPropertyListLabel, IsTheNameBetweenTheFirstMarkAndTheNext) {
    struct Case {
        const char* field;
        const char* label;
    };
    // The label starts after the first "s_" and stops at the next one, so "s_气血s_max" gives 气血.
    // Text before the mark is dropped, and a name without a mark comes back whole.
    for (const Case& c : {Case{"s_攻击", "攻击"}, Case{"s_气血s_max", "气血"}, Case{"base_s_power", "power"}, Case{"hp", "hp"}})
        EXPECT_EQ(ChaPropertyList::Label(c.field), c.label) << c.field;
}

TEST_F(CharacterPageTest, RecordViewListsThePositiveAmountsOnItsOwnObject) {
    auto root = Engine::GameObject::CreateWith<Engine::RectTransform>("record", content);
    Engine::GameObject::CreateWith<Engine::RectTransform>("line", &root->GetTransform())->AddComponent<Engine::Text>();
    auto view = root->AddComponent<PropertyListView>();
    // Hidden first, so that the check below proves SetProperty itself shows the object.
    root->SetActive(false);
    Battle::ChaProperty property;
    property.hp = 30;
    property.power = 5;
    property.attack = -2;
    // Positive, yet it gets no line in the expected list; the attack of -2 is left out for not
    // being positive.
    property.bodyRadius = 0.5f;
    view->SetProperty(property);
    EXPECT_TRUE(root->ActiveSelf());
    std::vector<std::string> shown;
    for (Engine::Transform* line : root->GetTransform().Children())
        if (line->GetGameObject().ActiveSelf()) shown.push_back(line->GetGameObject().GetComponent<Engine::Text>()->text);
    EXPECT_EQ(shown, (std::vector<std::string>{"气血  30", "能量  5"}));
    view->SetProperty(Battle::ChaProperty::zero);
    EXPECT_FALSE(root->GetTransform().GetChild(0)->GetGameObject().ActiveSelf());
}

} // namespace
