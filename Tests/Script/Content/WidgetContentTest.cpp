#include <string>

#include "Engine/Render/Sprite.h"
#include "Script/Data/MiscConfigs.h"
#include "Tests/Script/Content/ContentFixture.h"

using namespace ContentTest;

TEST_F(ShippedContent, EveryCurrencyHasAPriceLookWithAnIcon) {
    auto* currencies = Load<Config::Soul货币ListAsset>("Config/货币列表");
    ASSERT_NE(currencies, nullptr);
    ASSERT_EQ(currencies->list.size(), 3u);
    for (const Config::Soul货币& currency : currencies->list) {
        ASSERT_TRUE(currency.asset);
        const std::string name = currency.asset->Name();
        auto* look = Load<Config::MoneyConfig>("Config/货币/" + name + "配置");
        ASSERT_NE(look, nullptr) << name;
        EXPECT_EQ(look->type, currency.type) << name;
        ASSERT_TRUE(look->icon) << name;
        EXPECT_GE(look->icon->SizeInPixels().x, 32.0f) << name;
    }
}

TEST_F(ShippedContent, EveryGlossaryEntryHasAnIconAndAText) {
    auto* glossary = Load<Config::BuffListAsset>("Config/Buff说明");
    ASSERT_NE(glossary, nullptr);
    ASSERT_GE(glossary->list.size(), 20u);
    for (const Config::BuffInfo& entry : glossary->list) {
        EXPECT_TRUE(entry.icon) << entry.id;
        EXPECT_FALSE(entry.desc.empty()) << entry.id;
    }
}
