#pragma once
#include <string>
#include <string_view>

namespace Engine {

// UTF-8 sequence checks, shared by text layout and the log (which escapes what is not UTF-8).
class Utf8 {
public:
    // Byte length of the well-formed sequence at `at`, or 0 when the byte there starts none.
    static std::size_t SequenceLength(std::string_view text, std::size_t at);
    // The text with every byte that is not part of well-formed UTF-8 written as \xHH.
    static std::string EscapeInvalid(std::string_view text);
};

} // namespace Engine
