#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class LogLevel { Log = 0, Warning = 1, Error = 2 };

struct LogEntry {
    LogLevel level;
    std::string message;
};

// Engine log: three levels to stderr, with an optional capture sink for tests.
class Log {
public:
    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    static void Write(LogLevel level, std::string_view message);

    // While a capture is active every entry is recorded (and stderr stays quiet unless echo is on).
    static void BeginCapture(bool echo = false);
    static std::vector<LogEntry> EndCapture();
    static const std::vector<LogEntry>& Captured();
    static bool IsCapturing();
    static int CountAtLeast(LogLevel level);

    // Lowest level written to stderr when not capturing (default: Log).
    static void SetMinimumLevel(LogLevel level);
};

// RAII capture for tests: records entries for its lifetime.
class LogCapture {
public:
    explicit LogCapture(bool echo = false) { Log::BeginCapture(echo); }
    ~LogCapture() { if (Log::IsCapturing()) Log::EndCapture(); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    const std::vector<LogEntry>& Entries() const { return Log::Captured(); }
    bool Contains(std::string_view fragment, LogLevel level) const;
    bool Contains(std::string_view fragment) const;
    int Errors() const { return Log::CountAtLeast(LogLevel::Error); }
};

// Runs a dispatched callback so that an exception ends only that callback, logged with its origin.
// Returns false when the callback threw.
bool ErrorBoundary(std::string_view origin, const std::function<void()>& callback);

// Same, without a std::function allocation for hot paths.
template <typename F>
bool Guarded(std::string_view origin, F&& callback) {
    try {
        callback();
        return true;
    } catch (const std::exception& e) {
        Log::Error(std::string(origin) + ": " + e.what());
    } catch (...) {
        Log::Error(std::string(origin) + ": unknown exception");
    }
    return false;
}

} // namespace Engine
