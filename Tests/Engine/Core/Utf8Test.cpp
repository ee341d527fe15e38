#include "Engine/Core/Log.h"
#include "Engine/Core/Utf8.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

TEST(Utf8Test, EscapesExactlyTheBytesThatAreNotWellFormed) {
    struct Case {
        std::string text;
        std::string escaped;
    };
    const Case cases[] = {
        {"丩连斩 ok", "丩连斩 ok"},
        {"\xF0\x9F\x83\x8F", "\xF0\x9F\x83\x8F"},             // four bytes, U+1F0CF
        {"a\xFF" "b", "a\\xFFb"},                            // never a UTF-8 byte
        {"\xE4\xB8", "\\xE4\\xB8"},                          // cut short at the end
        {"\xE4\xB8" "x", "\\xE4\\xB8x"},                     // cut short before ASCII
        {"\xC0\xAF", "\\xC0\\xAF"},                          // overlong '/'
        {"\xE0\x80\xAF", "\\xE0\\x80\\xAF"},                 // overlong, three bytes
        {"\xED\xA0\x80", "\\xED\\xA0\\x80"},                 // a UTF-16 surrogate
        {"\xF4\x90\x80\x80", "\\xF4\\x90\\x80\\x80"},        // beyond U+10FFFF
        {"\x80" "连", "\\x80连"},                            // a lone continuation byte
    };
    for (const Case& c : cases) EXPECT_EQ(Utf8::EscapeInvalid(c.text), c.escaped) << c.escaped;
}

TEST(Utf8Test, ALogLineQuotingDamagedBytesStaysUtf8) {
    LogCapture log;
    Log::Error("damaged save file 卡牌库.save: invalid string: ill-formed UTF-8 byte; last read: '\"\xE4\xB8\xFF'");
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].message,
              "damaged save file 卡牌库.save: invalid string: ill-formed UTF-8 byte; last read: '\"\\xE4\\xB8\\xFF'");
}

} // namespace
