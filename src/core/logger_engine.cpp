/*
 * Passes a message to the engine's log only if the channel's current level allows it, with the
 * time put in front.
 */
#include "src/core/logger_engine.h"

#include <fmt/format.h>

#include "platform/engine/debug.h"
#include "src/core/date_time.h"
#include "src/core/date_time_extensions.h"

namespace KR::Logger::Engine {

// The callbacks write to this object through `this`, so it must stay at one address while
// subscribed. The fields they write are declared before the subscriptions, and so are built before
// them and destroyed after them.
LoggerEngine::LoggerEngine(ChannelOptions& channel)
    : m_level(channel.level.Subscribe([this](const LogLevel& value) { level = value; })),
      m_color(channel.color.Subscribe([this](const engine::Color& value) {
          // Converts to whole bytes for the hex text: 255, 185, 175 gives "FFB9AF".
          const engine::Color32 bytes(value);
          color = fmt::format("{0:02X}{1:02X}{2:02X}", bytes.r, bytes.g, bytes.b);
      })),
      m_useColor(channel.useColor.Subscribe([this](const bool& value) { useColor = value; })) {}

std::string LoggerEngine::Line(std::string_view message) {
    return fmt::format("<{0}> {1}", DateTimeExtensions::GetTimeString(DateTime::Now()), message);
}

void LoggerEngine::Verbose(std::string_view message) {
    if (IsVerboseEnabled()) engine::Debug::Log(Line(message));
}

void LoggerEngine::Log(std::string_view message) {
    if (IsLogEnabled()) engine::Debug::Log(Line(message));
}

void LoggerEngine::Warning(std::string_view message) {
    if (IsWarningEnabled()) engine::Debug::LogWarning(Line(message));
}

void LoggerEngine::Error(std::string_view message) {
    if (IsErrorEnabled()) engine::Debug::LogError(Line(message));
}

}  // namespace KR::Logger::Engine
