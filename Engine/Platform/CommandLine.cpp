/*
 * Turns the program's arguments into a CommandLineOptions and a decision to run or to exit with a
 * message. MakeParser binds each option name to a field through a raw pointer; the parser then
 * walks the arguments, looks each name up and either sets a flag or hands the value to the entry's
 * apply function, which checks and stores it. Errors travel back as text, empty meaning success,
 * and the first one ends the walk. CommandLine::Parse adds the check across options and chooses
 * the exit code.
 */
#include "Engine/Platform/CommandLine.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace Engine {
namespace {

// from_chars must consume the whole text, so "12" gives 12 while "12x", " 12" and "1.5" give
// nothing, as does a number too large for T.
template <typename T>
std::optional<T> ParseWhole(std::string_view text) {
    T value{};
    if (text.empty() || text.front() == '+') return std::nullopt;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Exponents such as "1e3" are accepted, and so are "inf" and "nan", which from_chars also reads;
// the caller has to refuse those itself.
std::optional<double> ParseNumber(std::string_view text) {
    double value = 0.0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Gives the fewest fixed-notation digits that read back as the same double: 0.02 becomes "0.02"
// where std::to_string would give "0.020000". The latter is used only if the buffer is too small.
std::string ShortestText(double value) {
    char text[400];
    auto [end, error] = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed);
    return error == std::errc() ? std::string(text, end) : std::to_string(value);
}

} // namespace

CommandLineParser& CommandLineParser::Flag(std::string name, std::string help, bool* target) {
    // The null apply function is what marks an entry as a flag when Parse reaches it.
    _entries.push_back({std::move(name), "", std::move(help), nullptr, target});
    return *this;
}

CommandLineParser& CommandLineParser::Option(std::string name, std::string metavar, std::string help, Apply apply) {
    _entries.push_back({std::move(name), std::move(metavar), std::move(help), std::move(apply), nullptr});
    return *this;
}

CommandLineParser& CommandLineParser::Text(std::string name, std::string metavar, std::string help,
                                           std::string* target) {
    // The lambda keeps the bare pointer and writes through it during Parse, so the target must
    // still exist then.
    return Option(std::move(name), std::move(metavar), std::move(help), [target](std::string_view value) {
        // An empty value can arrive as "--trace=" or as an empty argument of its own.
        if (value.empty()) return std::string("needs a non-empty value");
        *target = std::string(value);
        return std::string();
    });
}

CommandLineParser& CommandLineParser::Integer(std::string name, std::string metavar, std::string help,
                                              std::optional<int>* target, int minimum) {
    return Option(std::move(name), std::move(metavar), std::move(help), [target, minimum](std::string_view value) {
        std::optional<int> number = ParseWhole<int>(value);
        // With a minimum of 0, "0" passes and "-1" is refused; the target is left untouched on
        // refusal.
        if (!number || *number < minimum)
            return "needs a whole number of at least " + std::to_string(minimum) + ", got '" + std::string(value) + "'";
        *target = number;
        return std::string();
    });
}

CommandLineParser& CommandLineParser::Unsigned(std::string name, std::string metavar, std::string help,
                                               std::optional<std::uint64_t>* target) {
    return Option(std::move(name), std::move(metavar), std::move(help), [target](std::string_view value) {
        // For an unsigned type from_chars takes no minus sign, so "-1" is refused instead of
        // wrapping to a huge number.
        std::optional<std::uint64_t> number = ParseWhole<std::uint64_t>(value);
        if (!number) return "needs a non-negative whole number, got '" + std::string(value) + "'";
        *target = number;
        return std::string();
    });
}

CommandLineParser& CommandLineParser::Seconds(std::string name, std::string metavar, std::string help,
                                              std::optional<double>* target, double minimum, double maximum) {
    return Option(std::move(name), std::move(metavar), std::move(help), [target, minimum, maximum](std::string_view value) {
        std::optional<double> number = ParseNumber(value);
        // The isfinite test is needed for NaN, which compares false with both bounds and would
        // otherwise pass as in range.
        if (!number || !std::isfinite(*number) || *number < minimum || *number > maximum)
            return "needs a number of seconds from " + ShortestText(minimum) + " (one frame) up to " +
                   ShortestText(maximum) + ", got '" + std::string(value) + "'";
        *target = number;
        return std::string();
    });
}

const CommandLineParser::Entry* CommandLineParser::Find(std::string_view name) const {
    for (const Entry& entry : _entries)
        if (entry.name == name) return &entry;
    return nullptr;
}

// Values are stored as the walk goes, so after an error the options before it have already been
// written. A repeated option simply overwrites the earlier value.
std::string CommandLineParser::Parse(const std::vector<std::string>& args, bool& helpRequested) const {
    helpRequested = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string_view arg = args[i];
        // Help ends the walk at once and hides mistakes after it, but a mistake before it is
        // returned first.
        if (arg == "--help" || arg == "-h") {
            helpRequested = true;
            return {};
        }
        // Options have only the long form, so "-x" and a bare word both end here.
        if (arg.substr(0, 2) != "--") return "unexpected argument '" + std::string(arg) + "'";
        std::string_view name = arg;
        std::optional<std::string_view> inlineValue;
        // Only the first equals sign splits, so "--trace=a=b" gives the name "--trace" and the
        // value "a=b".
        if (std::size_t equals = arg.find('='); equals != std::string_view::npos) {
            name = arg.substr(0, equals);
            inlineValue = arg.substr(equals + 1);
        }
        const Entry* entry = Find(name);
        if (!entry) return "unknown option '" + std::string(name) + "'";
        // A flag can only be switched on; even "--headless=false" is an error.
        if (!entry->apply) {
            if (inlineValue) return std::string(name) + " takes no value";
            *entry->flag = true;
            continue;
        }
        std::string_view value;
        if (inlineValue) {
            value = *inlineValue;
        } else {
            // A next argument starting with "--" is taken as another option, so "--trace --seed 5"
            // reports a missing value. A single dash passes, which lets "--level -1" reach the
            // range check and its clearer message. A value that does begin with "--" has to be
            // written after an equals sign.
            if (i + 1 >= args.size() || args[i + 1].rfind("--", 0) == 0)
                return std::string(name) + " needs a value (" + entry->metavar + ")";
            // Advancing i here keeps the loop from reading the value again as an option.
            value = args[++i];
        }
        std::string error = entry->apply(value);
        if (!error.empty()) return std::string(name) + " " + error;
    }
    return {};
}

std::string CommandLineParser::Usage() const {
    std::string text = "usage: " + _program + " [options]\n";
    for (const Entry& entry : _entries) {
        std::string left = "  " + entry.name + (entry.metavar.empty() ? "" : " " + entry.metavar);
        // Help texts start at column 24: "  --seed N" is 10 characters and gets 14 spaces. A left
        // part of 24 or more gets two spaces so that it does not run into its help.
        if (left.size() < 24) left.resize(24, ' ');
        else left += "  ";
        text += left + entry.help + "\n";
    }
    text += "  --help                show this text\n";
    return text;
}

namespace {

// Far beyond any battle, and far below where the frame count of a run would overflow.
constexpr double MaxBattleSeconds = 1.0e9;
// A shorter run would play no frame of a battle at all.
constexpr double BattleFrameSeconds = 0.02;

// The returned parser holds pointers into o, so o must stay alive and in place until parsing is
// done.
CommandLineParser MakeParser(CommandLineOptions& o) {
    CommandLineParser parser("CardGame");
    parser.Flag("--headless", "run without a window, null audio and a virtual clock of 1/60 s per frame (0.02 s in a --level battle)", &o.headless)
        .Text("--data-dir", "DIR", "keep preferences and saves in DIR", &o.dataDir)
        .Unsigned("--seed", "N", "seed every random generator with N", &o.seed)
        .Integer("--frames", "N", "stop after N frames", &o.frames, 1)
        .Text("--screenshot", "FILE", "save the last frame as a PNG to FILE", &o.screenshot)
        .Integer("--level", "N", "start the battle of level N", &o.level, 0)
        .Flag("--autoplay", "let the game play the player's side (with --level)", &o.autoplay)
        .Seconds("--max-seconds", "T", "stop after T seconds of game time", &o.maxSeconds, BattleFrameSeconds,
                 MaxBattleSeconds)
        .Text("--trace", "FILE", "write the battle's event log to FILE (with --level)", &o.trace);
    return parser;
}

// Options that only a battle reads are refused without one rather than ignored.
std::string CheckCombination(const CommandLineOptions& o) {
    // The test is whether a level was given, not its value, so "--level 0" counts as a battle.
    if (o.level) return {};
    if (o.autoplay) return "--autoplay needs --level";
    if (!o.trace.empty()) return "--trace needs --level";
    return {};
}

} // namespace

CommandLineResult CommandLine::Parse(const std::vector<std::string>& args) {
    CommandLineResult result;
    // The parser writes straight into the result's own options, so no copy is needed afterwards.
    CommandLineParser parser = MakeParser(result.options);
    bool help = false;
    std::string error = parser.Parse(args, help);
    // Skipped when help was asked for, so "--autoplay --help" prints the usage and exits with 0.
    if (!help && error.empty()) error = CheckCombination(result.options);
    if (help) {
        result.run = false;
        result.exitCode = 0;
        result.message = parser.Usage();
    } else if (!error.empty()) {
        result.run = false;
        // The code 2 tells a bad command line apart from the 0 of a help request.
        result.exitCode = 2;
        result.message = "CardGame: " + error + "\n" + parser.Usage();
    }
    return result;
}

CommandLineResult CommandLine::Parse(int argc, const char* const* argv) {
    std::vector<std::string> args;
    // Index 0 is the program name, which Parse does not expect.
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
    return Parse(args);
}

std::string CommandLine::Usage() {
    // MakeParser needs fields to bind to, but building the usage text never writes them.
    CommandLineOptions unused;
    return MakeParser(unused).Usage();
}

} // namespace Engine
