// `KR::Logger::Engine::LoggerEngine`: the logger of one channel over the engine's console log. It
// follows the channel's level, colour and colour flag from the moment it is made; lines read
// "<hh:mm:ss> message" in local time, without colour markup. Made by the loggers installer, which
// keeps its channel alive as long as the logger; main thread only.
#pragma once

#include <string>
#include <string_view>

#include "platform/rx/subscription.h"
#include "src/core/channel_options.h"
#include "src/core/i_logger.h"

namespace KR::Logger::Engine {

class LoggerEngine : public ILogger {
public:
    explicit LoggerEngine(ChannelOptions& channel);

    using ILogger::Error;
    using ILogger::Log;
    using ILogger::Verbose;
    using ILogger::Warning;

    bool IsVerboseEnabled() const override { return level <= LogLevel::Verbose; }
    bool IsLogEnabled() const override { return level <= LogLevel::Log; }
    bool IsWarningEnabled() const override { return level <= LogLevel::Warning; }
    bool IsErrorEnabled() const override { return level <= LogLevel::Error; }

    void Verbose(std::string_view message) override;
    void Log(std::string_view message) override;
    void Warning(std::string_view message) override;
    void Error(std::string_view message) override;

    LogLevel level = LogLevel::Warning;
    // RRGGBB, upper-case.
    std::string color;
    bool useColor = false;

private:
    static std::string Line(std::string_view message);

    rx::Subscription m_level;
    rx::Subscription m_color;
    rx::Subscription m_useColor;
};

}  // namespace KR::Logger::Engine
