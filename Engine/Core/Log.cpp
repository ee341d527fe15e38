/*
 * Sends each message to stderr or into a capture list, depending on one process-wide state. The
 * level helpers funnel into Write, which cleans the text and then consults that state.
 * BeginCapture and EndCapture switch the recording on and off, and the LogCapture queries search
 * the same shared list, so starting a second capture discards what the first had gathered.
 */
#include "Engine/Core/Log.h"

#include <cstdio>
#include <exception>

#include "Engine/Core/Utf8.h"

namespace Engine {
namespace {

struct LogState {
    bool capturing = false;
    bool echo = false;
    LogLevel minimum = LogLevel::Log;
    std::vector<LogEntry> captured;
};

LogState& State() {
    // Built on first use, so a message logged while other statics are still initialising finds it
    // ready.
    static LogState state;
    return state;
}

const char* Prefix(LogLevel level) {
    switch (level) {
    case LogLevel::Log: return "[log] ";
    case LogLevel::Warning: return "[warning] ";
    case LogLevel::Error: return "[error] ";
    }
    return "";
}

} // namespace

void Log::Info(std::string_view message) { Write(LogLevel::Log, message); }
void Log::Warning(std::string_view message) { Write(LogLevel::Warning, message); }
void Log::Error(std::string_view message) { Write(LogLevel::Error, message); }

void Log::Write(LogLevel level, std::string_view raw) {
    // Messages quote files and input; a stray byte of them must not leave a log line that is not UTF-8.
    const std::string message = Utf8::EscapeInvalid(raw);
    LogState& state = State();
    if (state.capturing) state.captured.push_back({level, message});
    // During a capture the echo flag alone decides and the minimum is ignored; otherwise a minimum
    // of Warning drops Log entries and prints the other two levels.
    bool toStderr = state.capturing ? state.echo : level >= state.minimum;
    if (toStderr) std::fprintf(stderr, "%s%.*s\n", Prefix(level), int(message.size()), message.data());
}

void Log::BeginCapture(bool echo) {
    LogState& state = State();
    state.capturing = true;
    state.echo = echo;
    state.captured.clear();
}

std::vector<LogEntry> Log::EndCapture() {
    LogState& state = State();
    state.capturing = false;
    // Hands the entries over without copying them; the next BeginCapture clears whatever the move
    // left behind.
    return std::move(state.captured);
}

const std::vector<LogEntry>& Log::Captured() { return State().captured; }
bool Log::IsCapturing() { return State().capturing; }
void Log::SetMinimumLevel(LogLevel level) { State().minimum = level; }

int Log::CountAtLeast(LogLevel level) {
    int count = 0;
    for (const LogEntry& entry : State().captured)
        if (entry.level >= level) ++count;
    return count;
}

bool LogCapture::Contains(std::string_view fragment, LogLevel level) const {
    for (const LogEntry& entry : Log::Captured())
        if (entry.level == level && entry.message.find(fragment) != std::string::npos) return true;
    return false;
}

bool LogCapture::Contains(std::string_view fragment) const {
    for (const LogEntry& entry : Log::Captured())
        if (entry.message.find(fragment) != std::string::npos) return true;
    return false;
}

bool ErrorBoundary(std::string_view origin, const std::function<void()>& callback) {
    return Guarded(origin, callback);
}

} // namespace Engine
