/*
 * Draws the character page with a fixed set of equipment and compares it with stored images, at
 * two sizes for the page and at the smaller one for the popup over it.
 */
#include "Engine/Render/Font.h"
#include "Tests/Engine/UI/GoldenImage.h"
#include "Tests/Script/UI/MenuFixture.h"
#include "Script/UI/Character/ChaPanel.h"
#include "Script/UI/Equip/EquipInfoPanel.h"

namespace {

using Manager::DataManager;

// The character page with some equipment worn and some in the bag, and the equipment popup over it.
class CharacterPageGoldenTest : public MenuTest::MenuFixture {
protected:
    void SetUp() override {
        // Without the font the text could not match the stored images, so the test is skipped
        // before any menu is built.
        if (Engine::Font::ResolvedPath().empty()) GTEST_SKIP() << "no CJK font installed";
        MenuFixture::SetUp();
        auto& bag = DataManager::BagEquips();
        bag[0] = std::make_shared<Data::EquipData>("铁盔", 2);
        bag[1] = std::make_shared<Data::EquipData>("妖刀村正", 4);
        bag[2] = std::make_shared<Data::EquipData>("草鞋", 1);
        // Slots 0 and 2 are worn and slot 1 is not set here. The equipment is placed before the
        // page opens, so its first draw already shows it.
        DataManager::Equips()[0] = std::make_shared<Data::EquipData>("童子切", 3);
        DataManager::Equips()[2] = std::make_shared<Data::EquipData>("铁甲", 1);
    }
};

TEST_F(CharacterPageGoldenTest, PageAndEquipmentPopup) {
    Page<ChaPanel>("Prefabs/UI/character-panel");
    EXPECT_TRUE(UiTest::MatchesGolden(Draw(540, 960), "character-page"));
    EXPECT_TRUE(UiTest::MatchesGolden(Draw(1080, 1920), "character-page-large"));
    // Shown after both page images are taken, so the popup appears only in the last one.
    EquipInfoPanel::Show(DataManager::BagEquips()[0], true);
    EXPECT_TRUE(UiTest::MatchesGolden(Draw(540, 960), "equipment-popup"));
}

} // namespace
