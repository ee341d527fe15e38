#include "Engine/Render/Font.h"
#include "Tests/Engine/UI/GoldenImage.h"
#include "Tests/Script/UI/MenuFixture.h"
#include "Script/UI/CardPanel/CardPanel.h"

namespace {

// The deck editor page in the menu's content area, drawn at the phone's two sizes.
class CardPageGoldenTest : public MenuTest::MenuFixture {
protected:
    void SetUp() override {
        if (Engine::Font::ResolvedPath().empty()) GTEST_SKIP() << "no CJK font installed";
        MenuFixture::SetUp();
    }
};

TEST_F(CardPageGoldenTest, NormalAndEditModes) {
    CardPanel& page = Page<CardPanel>(CardPanel::Template);
    EXPECT_TRUE(UiTest::MatchesGolden(Draw(540, 960), "card-page-normal"));
    page.OnClickEdit();
    EXPECT_TRUE(UiTest::MatchesGolden(Draw(540, 960), "card-page-edit"));
    EXPECT_TRUE(UiTest::MatchesGolden(Draw(1080, 1920), "card-page-edit-large"));
}

} // namespace
