/*
 * Covers text from UTF-8 decoding and line breaking up to textures rendered with a real font. The
 * layout tests pass a fake measuring function, so they need no font and their widths can be worked
 * out by hand. The FontText tests use whatever CJK font is found, so they compare sizes within
 * ranges instead of exact values, and they are skipped when there is none.
 */
#include "Engine/Render/Font.h"
#include "Engine/Render/TextLayout.h"
#include "Engine/Render/TextTexture.h"

#include <SDL_ttf.h>
#include <gtest/gtest.h>

using namespace Engine;

namespace {

// Every code point is 10 pixels wide, so line breaks are easy to reason about.
int FixedWidth(std::string_view text) {
    int count = 0;
    for (std::size_t i = 0; i < text.size();) {
        // NextCodePoint moves i past the bytes it consumed, which is why the loop has no step of
        // its own.
        NextCodePoint(text, i);
        ++count;
    }
    return count * 10;
}

std::vector<std::string> Lines(const std::string& text, float maxWidth) {
    TextLayoutSettings settings;
    // A width of 0 turns wrapping off, leaving newlines as the sole breaks.
    settings.maxWidth = maxWidth;
    settings.lineHeight = 20;
    TextLayout layout = LayoutText({{text, glm::vec4(1.0f)}}, FixedWidth, settings);
    std::vector<std::string> lines;
    for (int i = 0; i < layout.LineCount(); ++i) lines.push_back(layout.LineText(i));
    return lines;
}

using LineList = std::vector<std::string>;

TEST(TextLayout, WrapsBetweenWordsAndIdeographsButNeverInsideAWord) {
    struct Case {
        std::string text;
        float width;
        LineList lines;
    };
    // A line may fill the width exactly: "Attack" is 6 * 10 = 60 and fits in 60, but not after the
    // 20 already taken by two ideographs. The space at a wrap is dropped from both lines. In the
    // punctuation case four ideographs fill 40, so the fourth moves down with the comma.
    const Case cases[] = {
        {"hello world", 60, {"hello", "world"}},
        {"hello world", 0, {"hello world"}},
        {"一二三四五六", 40, {"一二三四", "五六"}},
        {"攻击Attack敌人", 60, {"攻击", "Attack", "敌人"}},
        // A word wider than the line keeps a line of its own rather than being cut.
        {"a incomprehensible b", 50, {"a", "incomprehensible", "b"}},
        // Closing punctuation stays with the character before it.
        {"一二三四，五", 40, {"一二三", "四，五"}},
        {"第一行\n第二行", 0, {"第一行", "第二行"}},
        {"ab\n\ncd", 0, {"ab", "", "cd"}},
    };
    for (const Case& c : cases) EXPECT_EQ(Lines(c.text, c.width), c.lines) << c.text << " @" << c.width;
}

TEST(TextLayout, ColouredRunsKeepPositionsAcrossAWrap) {
    TextLayoutSettings settings;
    settings.maxWidth = 40;
    settings.lineHeight = 20;
    const glm::vec4 red(1, 0, 0, 1), white(1);
    TextLayout layout = LayoutText(ParseRichText("造成<color=#FF0000>十二</color>点伤害", white), FixedWidth, settings);
    ASSERT_EQ(layout.LineCount(), 2);
    EXPECT_EQ(layout.LineText(0), "造成十二");
    ASSERT_GE(layout.runs.size(), 3u);
    EXPECT_EQ(layout.runs[1].text, "十二");
    EXPECT_EQ(layout.runs[1].color, red);
    // x is measured from the start of the line: two characters of 10 come before the red run.
    EXPECT_EQ(layout.runs[1].x, 20);
    EXPECT_EQ(layout.runs[2].line, 1);
    EXPECT_EQ(layout.runs[2].x, 0);
    // Width is that of the widest line, 40 against 30. Height is two lines of 20.
    EXPECT_EQ(layout.width, 40);
    EXPECT_EQ(layout.height, 40);
}

TEST(TextLayout, Utf8DecodingSurvivesBrokenBytes) {
    // A valid three-byte character, then a byte that can never occur in UTF-8, then a lead byte
    // cut off by the end. Each broken piece gives one replacement character, and decoding must
    // still advance or the loop below would not end.
    std::string text = "a\xE4\xB8\xAD\xFF\xE4";
    std::vector<char32_t> points;
    for (std::size_t i = 0; i < text.size();) points.push_back(NextCodePoint(text, i));
    EXPECT_EQ(points, (std::vector<char32_t>{U'a', U'中', U'\uFFFD', U'\uFFFD'}));
}

class FontText : public ::testing::Test {
protected:
    void SetUp() override {
        // Skipping in SetUp also keeps the test body from running.
        if (Font::ResolvedPath().empty()) GTEST_SKIP() << "no CJK font installed";
    }
};

TEST_F(FontText, MeasuresChineseByCharactersNotBytes) {
    TTF_Font* font = Font::Get(32);
    ASSERT_NE(font, nullptr);
    TextMeasure measure = MeasureWith(font);
    int one = measure("中"), four = measure("中文字体");
    EXPECT_GT(one, 20);
    EXPECT_LE(one, 40);
    // The slack of 4 allows for rounding and spacing between glyphs.
    EXPECT_NEAR(four, 4 * one, 4);
    // Three bytes per character must not be measured as three narrow glyphs.
    EXPECT_GT(one, measure("a"));
}

TEST_F(FontText, LabelRendersOnlyWhenTextSizeOrColourChange) {
    TextTexture label;
    TextStyle style;
    style.text = "开始游戏";
    style.pixelSize = 28;
    label.Update(style);
    // An unchanged style must reuse the texture, so the render count stays at 1.
    label.Update(style);
    EXPECT_EQ(label.RenderCount(), 1);
    ASSERT_TRUE(label.Current());
    EXPECT_EQ(label.Current()->Width(), label.Layout().width);

    style.color = {1, 0, 0};
    label.Update(style);
    style.pixelSize = 30;
    label.Update(style);
    style.text = "继续";
    label.Update(style);
    // One first render plus one each for the new colour, size and text.
    EXPECT_EQ(label.RenderCount(), 4);
}

TEST_F(FontText, WrappedLabelStaysInsideItsWidth) {
    TextStyle style;
    style.text = "每回合开始时获得一点能量，持续三回合";
    style.pixelSize = 24;
    style.maxWidth = 150;
    TextLayout layout = TextTexture::Measure(style);
    EXPECT_GT(layout.LineCount(), 1);
    EXPECT_LE(layout.width, 150);
    // The same text without a limit must fit one line, which shows that the breaks above came from
    // the width.
    style.maxWidth = 0;
    EXPECT_EQ(TextTexture::Measure(style).LineCount(), 1);
}

TEST_F(FontText, EmptyTextHasNoTexture) {
    TextTexture label;
    TextStyle style;
    // A default style has empty text: Update returns false and the layout has no width.
    EXPECT_FALSE(label.Update(style));
    EXPECT_EQ(label.Layout().width, 0);
}

} // namespace
