/*
 * Recognises well-formed UTF-8 and makes arbitrary bytes printable. EscapeInvalid walks the text
 * by calling SequenceLength at each position, copying a valid sequence whole and turning a byte
 * that starts none into a four-character escape.
 */
#include "Engine/Core/Utf8.h"

namespace Engine {
namespace {

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

} // namespace

// The index must lie inside the text, because the lead byte is read before any length check.
std::size_t Utf8::SequenceLength(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[at + i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) return 1;
    // Leads 80 to C1 and F5 to FF get length 0: they are continuation bytes, could only begin
    // overlong forms, or lie beyond the Unicode range.
    std::size_t length = lead >= 0xC2 && lead <= 0xDF ? 2 : lead >= 0xE0 && lead <= 0xEF ? 3 : lead >= 0xF0 && lead <= 0xF4 ? 4 : 0;
    if (length == 0 || at + length > text.size()) return 0;
    for (std::size_t i = 1; i < length; ++i)
        if (!IsContinuation(byte(i))) return 0;
    // Overlong forms, UTF-16 surrogates and code points beyond U+10FFFF are not UTF-8.
    const unsigned char second = byte(1);
    if (lead == 0xE0 && second < 0xA0) return 0;
    if (lead == 0xED && second > 0x9F) return 0;
    if (lead == 0xF0 && second < 0x90) return 0;
    if (lead == 0xF4 && second > 0x8F) return 0;
    return length;
}

std::string Utf8::EscapeInvalid(std::string_view text) {
    static const char* const digits = "0123456789ABCDEF";
    std::string escaped;
    escaped.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        std::size_t length = SequenceLength(text, at);
        if (length > 0) {
            escaped.append(text.substr(at, length));
            at += length;
            continue;
        }
        // Only one byte is consumed, so scanning resumes right after it: E2 41 becomes \xE2
        // followed by a normal A.
        const auto byte = static_cast<unsigned char>(text[at++]);
        escaped += "\\x";
        escaped += digits[byte >> 4];
        escaped += digits[byte & 0xF];
    }
    return escaped;
}

} // namespace Engine
