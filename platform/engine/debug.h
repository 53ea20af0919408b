// The console log: `Debug::Log`, `LogWarning`, `LogError`, `LogException`, each line written to
// standard error with its level, or to the sink a test (or a tool) installs in its place.
// Lines may come from any thread; writing to the sink is serialised. The sink is not owned:
// whoever sets it must clear it (or restore the previous one) before it dies.
#pragma once

#include <exception>
#include <string_view>

namespace engine {

enum class LogLevel : int { Log, Warning, Error, Exception };

// Name as it appears in a console line: "Log", "Warning", "Error", "Exception".
std::string_view LogLevelName(LogLevel level);

// Receives every line the log writes; called under the log's lock.
class LogSink {
public:
    virtual ~LogSink() = default;
    virtual void Write(LogLevel level, std::string_view text) = 0;
};

class Debug {
public:
    static void Log(std::string_view text);
    static void LogWarning(std::string_view text);
    static void LogError(std::string_view text);
    // Writes the exception's message (and its type where known) at exception level.
    static void LogException(const std::exception& error);
    static void Write(LogLevel level, std::string_view text);

    // Replaces the destination of the log; null restores standard error. Returns the previous sink.
    static LogSink* SetSink(LogSink* sink);

    // Lines below this level are dropped before they reach the sink (Log passes everything).
    static void SetMinimumLevel(LogLevel level);
    static LogLevel MinimumLevel();

    // The engine's development-build flag: true in builds without NDEBUG, or when set at start.
    static bool isDebugBuild();
    static void SetDebugBuild(bool value);
};

}  // namespace engine
