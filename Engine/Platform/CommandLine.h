#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// What the command line asked for.
struct CommandLineOptions {
    bool headless = false;
    std::string dataDir;
    std::optional<std::uint64_t> seed;
    std::optional<int> frames;
    std::string screenshot;
    // Game options, read once the game's own runner exists.
    std::optional<int> level;
    bool autoplay = false;
    std::optional<double> maxSeconds;
    std::string trace;
};

// Outcome of parsing: run with the options, or exit with the code after printing the message
// (usage on stdout for --help, the error and usage on stderr otherwise).
struct CommandLineResult {
    bool run = true;
    int exitCode = 0;
    std::string message;
    CommandLineOptions options;
};

// A parser whose options are declared one line each; values come as "--name value" or "--name=value".
class CommandLineParser {
public:
    // Converts the value; returns an error text, empty when it was accepted.
    using Apply = std::function<std::string(std::string_view value)>;

    explicit CommandLineParser(std::string program) : _program(std::move(program)) {}

    CommandLineParser& Flag(std::string name, std::string help, bool* target);
    CommandLineParser& Text(std::string name, std::string metavar, std::string help, std::string* target);
    CommandLineParser& Integer(std::string name, std::string metavar, std::string help, std::optional<int>* target,
                               int minimum);
    CommandLineParser& Unsigned(std::string name, std::string metavar, std::string help,
                                std::optional<std::uint64_t>* target);
    // A finite number of seconds from minimum to maximum.
    CommandLineParser& Seconds(std::string name, std::string metavar, std::string help,
                               std::optional<double>* target, double minimum, double maximum);
    CommandLineParser& Option(std::string name, std::string metavar, std::string help, Apply apply);

    // Arguments without the program name. Returns an error text, empty on success;
    // sets helpRequested for --help.
    std::string Parse(const std::vector<std::string>& args, bool& helpRequested) const;
    std::string Usage() const;

private:
    struct Entry {
        std::string name, metavar, help;
        Apply apply;  // null for flags
        bool* flag = nullptr;
    };
    const Entry* Find(std::string_view name) const;

    std::string _program;
    std::vector<Entry> _entries;
};

// The CardGame command line: --headless, --data-dir DIR, --seed N, --frames N, --screenshot FILE,
// and the game's --level N, --autoplay, --max-seconds T, --trace FILE.
class CommandLine {
public:
    static CommandLineResult Parse(int argc, const char* const* argv);
    static CommandLineResult Parse(const std::vector<std::string>& args);
    static std::string Usage();
};

} // namespace Engine
