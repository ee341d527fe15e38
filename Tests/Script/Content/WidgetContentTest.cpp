/*
 * Checks shipped interface data: currencies and their price looks, the glossary, and the
 * legibility of toast text. The first two tests walk a list asset and inspect each entry. The
 * toast test blends the template's colours over sample boards with Over and measures the result
 * with Contrast, which rests on Luminance.
 */
#include <algorithm>
#include <cmath>
#include <string>

#include "Engine/Render/Sprite.h"
#include "Engine/Resources/Resources.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Script/Data/MiscConfigs.h"
#include "Script/UI/ToastHandler.h"
#include "Tests/Script/Content/ContentFixture.h"

using namespace ContentTest;

TEST_F(ShippedContent, EveryCurrencyHasAPriceLookWithAnIcon) {
    auto* currencies = Load<Config::Soul货币ListAsset>("Config/货币列表");
    ASSERT_NE(currencies, nullptr);
    ASSERT_EQ(currencies->list.size(), 3u);
    for (const Config::Soul货币& currency : currencies->list) {
        ASSERT_TRUE(currency.asset);
        const std::string name = currency.asset->Name();
        // The look's path is built from the name of the currency's asset, so renaming either asset
        // alone breaks the link.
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

namespace {

// Relative luminance and contrast ratio as the accessibility guidelines define them.
float Luminance(const Engine::Color& c) {
    // Undoes the display curve, so that weights apply to linear light: a channel of 0.5 becomes
    // about 0.214. The weights add up to 1, which gives white a luminance of 1.
    auto channel = [](float v) { return v <= 0.03928f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
    return 0.2126f * channel(c.r) + 0.7152f * channel(c.g) + 0.0722f * channel(c.b);
}

// The order of the arguments does not matter. Black against white gives 1.05 / 0.05 = 21, and the
// added 0.05 keeps the divisor above zero for black.
float Contrast(const Engine::Color& a, const Engine::Color& b) {
    const float la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

Engine::Color Over(const Engine::Color& top, const Engine::Color& below) {
    auto mix = [&](float t, float b) { return t * top.a + b * (1 - top.a); };
    return Engine::Color(mix(top.r, below.r), mix(top.g, below.g), mix(top.b, below.b), 1);
}

} // namespace

// A toast's band lets the board through; its text must stay readable over the darkest and the
// lightest board alike.
TEST_F(ShippedContent, ToastTextKeepsFourAndAHalfToOneOverAnyBoard) {
    Engine::GameObject* toast = Engine::Resources::Load<Engine::GameObject>("Prefabs/UI/Toast").Get();
    ASSERT_NE(toast, nullptr);
    Engine::Ref<Manager::ToastHandler> handler = toast->GetComponent<Manager::ToastHandler>();
    ASSERT_TRUE(handler && handler->image && handler->text);
    for (const float shown : {1.0f, Manager::ToastHandler::ReadableAlpha})
        for (const Engine::Color& board : {Engine::Color(0, 0, 0, 1), Engine::Color(1, 1, 1, 1), Engine::Color(0.5f, 0.5f, 0.5f, 1)}) {
            // Copies, so that fading them leaves the loaded template as it is.
            Engine::Color bandColour = handler->image->color, textColour = handler->text->color;
            bandColour.a *= shown;
            textColour.a *= shown;
            // The order matters: the band is laid over the board first, and the text then over
            // that result, because the text is read against the blended band.
            const Engine::Color band = Over(bandColour, board);
            EXPECT_GE(Contrast(Over(textColour, band), band), 4.5f) << "board grey " << board.r << ", shown " << shown;
        }
}
