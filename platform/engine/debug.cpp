/*
 * Funnels each log call through Write, which filters by level, then takes the lock and hands the
 * line to the installed sink or to standard error. The level and build flag are atomics read
 * without the lock; the sink pointer is touched only under it.
 */
#include "platform/engine/debug.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <typeinfo>

#include <cxxabi.h>

#include <fmt/format.h>

namespace engine {
namespace {

std::mutex g_lock;
LogSink* g_sink = nullptr;
std::atomic<int> g_minimum{static_cast<int>(LogLevel::Log)};
#ifdef NDEBUG
std::atomic<bool> g_debugBuild{false};
#else
std::atomic<bool> g_debugBuild{true};
#endif

}  // namespace

std::string_view LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Log: return "Log";
        case LogLevel::Warning: return "Warning";
        case LogLevel::Error: return "Error";
        case LogLevel::Exception: return "Exception";
    }
    // Reached only by a value cast from outside the enumerators.
    return "Log";
}

void Debug::Log(std::string_view text) { Write(LogLevel::Log, text); }
void Debug::LogWarning(std::string_view text) { Write(LogLevel::Warning, text); }
void Debug::LogError(std::string_view text) { Write(LogLevel::Error, text); }

void Debug::LogException(const std::exception& error) {
    int status = 0;
    // The reference is polymorphic, so typeid gives the thrown type, not std::exception. The
    // returned buffer comes from malloc and must outlive the format call; on failure the raw name
    // is printed.
    char* readable = abi::__cxa_demangle(typeid(error).name(), nullptr, nullptr, &status);
    Write(LogLevel::Exception,
          fmt::format("{0}: {1}", status == 0 && readable != nullptr ? readable : typeid(error).name(), error.what()));
    std::free(readable);
}

void Debug::Write(LogLevel level, std::string_view text) {
    if (static_cast<int>(level) < g_minimum.load(std::memory_order_relaxed)) {
        return;
    }
    std::lock_guard lock(g_lock);
    if (g_sink != nullptr) {
        // The lock is held and not recursive, so a sink must not log through Debug itself.
        g_sink->Write(level, text);
        return;
    }
    std::string_view name = LogLevelName(level);
    std::fprintf(stderr, "[%.*s] %.*s\n", static_cast<int>(name.size()), name.data(),
                 static_cast<int>(text.size()), text.data());
}

// Waits for a write in progress, so once this returns the previous sink is no longer being called
// and may be destroyed.
LogSink* Debug::SetSink(LogSink* sink) {
    std::lock_guard lock(g_lock);
    LogSink* previous = g_sink;
    g_sink = sink;
    return previous;
}

void Debug::SetMinimumLevel(LogLevel level) {
    g_minimum.store(static_cast<int>(level), std::memory_order_relaxed);
}

LogLevel Debug::MinimumLevel() { return static_cast<LogLevel>(g_minimum.load(std::memory_order_relaxed)); }

bool Debug::isDebugBuild() { return g_debugBuild.load(std::memory_order_relaxed); }
void Debug::SetDebugBuild(bool value) { g_debugBuild.store(value, std::memory_order_relaxed); }

}  // namespace engine
