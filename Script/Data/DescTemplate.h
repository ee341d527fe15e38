#pragma once
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Config {

// A placeholder part that is not a number.
class FormatError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

// Reads the numbered placeholders of a skill description: "{10/15/20/25}" holds one value per card level.
class DescTemplate {
public:
    // Inner texts of every placeholder in text order: the shortest non-empty run after "{" up to the next "}",
    // never crossing a line break.
    static std::vector<std::string> Placeholders(std::string_view text);
    // The same runs with their braces, as they stand in the text.
    static std::vector<std::string> WholePlaceholders(std::string_view text);
    // Value of the first rich-text tag: the shortest run after "=" up to the next ">" on one line.
    static std::optional<std::string> FirstTagValue(std::string_view text);
    // Splits at every "/", keeping empty parts.
    static std::vector<std::string> SplitParts(std::string_view inner);
    // Text before the first "%", trimmed and parsed locale-free; throws FormatError when it is no number.
    static float ParseNumber(std::string_view part);

    // The number of every placeholder at that part index; throws std::out_of_range for a short placeholder.
    static std::vector<float> Values(std::string_view text, int partIndex);
    // The text with every placeholder replaced by its part at that index and the first tag value recoloured.
    static std::string Format(std::string_view text, int partIndex, const std::string& color);
};

} // namespace Config
