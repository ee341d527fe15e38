#pragma once
#include <string>
#include <string_view>

namespace Engine {

// UTF-8 checks for text that came from outside (files, the command line) before it reaches a log.
class Utf8 {
public:
    // Byte length of the well-formed sequence at `at`, or 0 when the byte there starts none.
    static std::size_t SequenceLength(std::string_view text, std::size_t at);
    // The text with every byte that is not part of well-formed UTF-8 written as \xHH.
    static std::string EscapeInvalid(std::string_view text);
};

} // namespace Engine
