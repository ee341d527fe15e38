/*
 * Checks the parser that turns colour tags in a string into runs of text with one colour each, its
 * counterpart that drops the tags, and the hex colour reader. The table pairs each input with its
 * exact runs, including malformed tags that must stay visible as text.
 */
#include "Engine/Render/RichText.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {
const glm::vec4 white(1.0f);
const glm::vec4 red(1.0f, 0.0f, 0.0f, 1.0f);
const glm::vec4 green(0.0f, 1.0f, 0.0f, 1.0f);

TEST(RichText, SplitsIntoColouredRuns) {
    struct Case {
        const char* input;
        std::vector<TextRun> expected;
    };
    // In the nested row "c" is red again: a closing tag returns to the enclosing colour, not to
    // the default. An empty input gives no runs at all, not one empty run.
    const Case cases[] = {
        {"plain 文字", {{"plain 文字", white}}},
        {"造成<color=#FF0000>12</color>点伤害", {{"造成", white}, {"12", red}, {"点伤害", white}}},
        {"<color=#ff0000>a<color=#00FF00>b</color>c</color>d", {{"a", red}, {"b", green}, {"c", red}, {"d", white}}},
        // Unclosed: the colour runs to the end.
        {"x<color=#00FF00>rest", {{"x", white}, {"rest", green}}},
        // Not colour tags: kept as written.
        {"<b>bold</b> a<b", {{"<b>bold</b> a<b", white}}},
        {"<color=#GG0000>x</color>", {{"<color=#GG0000>x</color>", white}}},
        {"a</color>b", {{"a</color>b", white}}},
        {"<color=\"#FF0000\">q</color>", {{"q", red}}},
        {"<color=#FF000080>h</color>", {{"h", glm::vec4(1.0f, 0.0f, 0.0f, 128 / 255.0f)}}},
        {"", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(ParseRichText(c.input, white), c.expected) << c.input;
}

TEST(RichText, StripKeepsOnlyVisibleText) {
    // The second tag is unclosed and is still removed.
    EXPECT_EQ(StripRichText("<color=#112233>金币</color>+<color=#FFFFFF>5"), "金币+5");
}

TEST(RichText, HexColourRejectsWrongLengthAndDigits) {
    EXPECT_FALSE(ParseHexColor("#12345"));
    EXPECT_FALSE(ParseHexColor("#12345Z"));
    // The leading # is optional. The assertion also protects the dereference on the next line,
    // which needs a value.
    ASSERT_TRUE(ParseHexColor("336699"));
    EXPECT_NEAR(ParseHexColor("336699")->g, 0x66 / 255.0f, 1e-6f);
}
} // namespace
