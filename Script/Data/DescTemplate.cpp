/*
 * Pulls per-level numbers out of skill description text and builds the text for one level. One
 * scanner, Runs, finds both the brace placeholders and the tag value. Values and Format then split
 * each placeholder at its slashes and pick the part at a zero-based index. Values insists that the
 * chosen part is a number, while Format inserts it as raw text.
 */
#include "Script/Data/DescTemplate.h"

#include <charconv>

namespace Config {
namespace {

// Shortest non-empty run starting at `start` that ends before `close`, without a line break.
std::optional<size_t> FindClose(std::string_view text, size_t start, char close) {
    // The first character is accepted without comparing it to `close`, which is why a run is never
    // empty: in "{}/3}" the run is "}/3".
    if (start >= text.size() || text[start] == '\n') return std::nullopt;
    for (size_t q = start + 1; q < text.size(); ++q) {
        if (text[q] == close) return q;
        if (text[q] == '\n') return std::nullopt;
    }
    return std::nullopt;
}

// Runs preceded by `open` and followed by `close`; with `whole` the delimiters are included.
std::vector<std::string> Runs(std::string_view text, char open, char close, bool whole, bool firstOnly) {
    std::vector<std::string> runs;
    // p is the candidate run's first character and p - 1 its opening delimiter, so the scan starts
    // at 1 and an empty text skips the loop.
    size_t p = 1;
    while (p <= text.size()) {
        if (text[p - 1] != open) { ++p; continue; }
        std::optional<size_t> q = FindClose(text, p, close);
        if (!q) { ++p; continue; }
        // For "a{1/2}" p is 2 and q is 5, so the whole form copies 5 characters from index 1.
        if (whole) runs.emplace_back(text.substr(p - 1, *q - p + 2));
        else runs.emplace_back(text.substr(p, *q - p));
        if (firstOnly) break;
        // The lookbehind form resumes at the closing brace, the whole form after it.
        p = whole ? *q + 2 : *q;
    }
    return runs;
}

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    // An empty `from` is found at every position, so the loop below would not end.
    if (from.empty()) return;
    size_t at = 0;
    while ((at = text.find(from, at)) != std::string::npos) {
        text.replace(at, from.size(), to);
        // Steps over the inserted text, so a `to` that contains `from` is not replaced again.
        at += to.size();
    }
}

std::string_view Trim(std::string_view s) {
    const char* spaces = " \t\r\n\f\v";
    size_t b = s.find_first_not_of(spaces);
    if (b == std::string_view::npos) return {};
    size_t e = s.find_last_not_of(spaces);
    return s.substr(b, e - b + 1);
}

// Returns a reference into `parts`, so the result must be used before that vector is destroyed;
// `inner` only serves the error message.
const std::string& PartAt(const std::vector<std::string>& parts, int index, const std::string& inner) {
    if (index < 0 || index >= int(parts.size()))
        throw std::out_of_range("placeholder {" + inner + "} has no part " + std::to_string(index));
    return parts[size_t(index)];
}

} // namespace

std::vector<std::string> DescTemplate::Placeholders(std::string_view text) { return Runs(text, '{', '}', false, false); }

std::vector<std::string> DescTemplate::WholePlaceholders(std::string_view text) { return Runs(text, '{', '}', true, false); }

std::optional<std::string> DescTemplate::FirstTagValue(std::string_view text) {
    std::vector<std::string> runs = Runs(text, '=', '>', false, true);
    if (runs.empty()) return std::nullopt;
    return runs.front();
}

// At least one part comes back: "7" gives just "7", so a placeholder without slashes answers part
// index 0 only.
std::vector<std::string> DescTemplate::SplitParts(std::string_view inner) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        size_t slash = inner.find('/', start);
        parts.emplace_back(inner.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start));
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return parts;
}

float DescTemplate::ParseNumber(std::string_view part) {
    // " +15%" is cut at the percent sign and trimmed to "+15"; the plus is then removed because
    // std::from_chars does not accept one.
    std::string_view number = Trim(part.substr(0, part.find('%')));
    if (!number.empty() && number.front() == '+') number.remove_prefix(1);
    float value = 0;
    auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    // Unread trailing characters count as a failure too, so "12a" throws instead of giving 12.
    if (number.empty() || error != std::errc() || end != number.data() + number.size())
        throw FormatError("not a number: \"" + std::string(part) + "\"");
    return value;
}

std::vector<float> DescTemplate::Values(std::string_view text, int partIndex) {
    std::vector<float> values;
    for (const std::string& inner : Placeholders(text))
        values.push_back(ParseNumber(PartAt(SplitParts(inner), partIndex, inner)));
    return values;
}

std::string DescTemplate::Format(std::string_view text, int partIndex, const std::string& color) {
    std::string result(text);
    // A placeholder that occurs twice is replaced in both places on its first turn.
    for (const std::string& whole : WholePlaceholders(text)) {
        std::vector<std::string> inner = Placeholders(whole);
        std::string innerText = inner.empty() ? std::string() : inner.front();
        ReplaceAll(result, whole, PartAt(SplitParts(innerText), partIndex, innerText));
    }
    // Works on the filled text and replaces every occurrence of the first tag's value, so further
    // tags with the same value change too.
    if (std::optional<std::string> tagValue = FirstTagValue(result)) ReplaceAll(result, *tagValue, color);
    return result;
}

} // namespace Config
