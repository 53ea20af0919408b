/*
 * Holds the table of default log channels and turns the channel list into bindings. The
 * constructor fills the list from the table; `InstallBindings` later adds what the list has lost,
 * then binds the manager and one logger per channel. The manager and the loggers all work on that
 * one list, not on copies.
 */
#include "src/core/loggers_installer.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "platform/di/context.h"
#include "src/core/i_logger.h"
#include "src/core/logger_engine.h"
#include "src/core/logs_manager.h"

namespace KR::DI {

namespace {

using Logger::ChannelOptions;
using Logger::LogLevel;
using engine::Color;
using engine::Color32;

// One row of the table. The two colours serve different moments: "http" is black in a newly made
// list, but gets 210, 135, 55 when it has to be added to a list that lacks it.
struct DefaultChannel {
    std::string_view name;
    LogLevel level;
    Color added;    // given to a channel missing from the stored list
    Color initial;  // in the list of a newly made installer
};

constexpr Color Rgb(std::uint8_t r, std::uint8_t g, std::uint8_t b) { return Color(Color32(r, g, b, 255)); }

constexpr std::array<DefaultChannel, 17> kDefaults{{
    {"http", LogLevel::Error, Rgb(210, 135, 55), Color::black()},
    {"gameData", LogLevel::Error, Color::magenta(), Color::magenta()},
    {"input", LogLevel::Warning, Color::yellow(), Color::yellow()},
    {"options", LogLevel::Warning, Color::cyan(), Color::cyan()},
    {"camera", LogLevel::Warning, Color::magenta(), Color::magenta()},
    {"adsServices", LogLevel::Warning, Rgb(255, 185, 175), Color::red()},
    {"chat", LogLevel::Warning, Rgb(255, 185, 175), Color::red()},
    {"socials", LogLevel::Warning, Rgb(138, 184, 0), Color::black()},
    {"bank", LogLevel::Warning, Rgb(178, 184, 0), Color::black()},
    {"scenes", LogLevel::Warning, Rgb(130, 175, 175), Color::black()},
    {"vehicles", LogLevel::Warning, Rgb(235, 255, 160), Color::green()},
    {"aiming", LogLevel::Warning, Rgb(235, 218, 106), Color::black()},
    {"battle", LogLevel::Warning, Rgb(180, 180, 180), Color::black()},
    {"tutor", LogLevel::Warning, Rgb(225, 200, 140), Color::black()},
    {"tasks", LogLevel::Warning, Rgb(225, 200, 140), Color::black()},
    {"clan", LogLevel::Warning, Rgb(225, 200, 140), Color::black()},
    {"buffs", LogLevel::Warning, Color::cyan(), Color::cyan()},
}};

}  // namespace

LoggersInstaller::LoggersInstaller() : m_channels(std::make_shared<std::vector<ChannelOptions>>()) {
    m_channels->reserve(kDefaults.size());
    for (const DefaultChannel& d : kDefaults) m_channels->emplace_back(std::string(d.name), d.level, d.initial, true);
}

// `m_channels` must not be null here. The missing channels are added before any logger is made,
// because growing the vector can move its elements and each logger is built on a reference to one
// of them.
void LoggersInstaller::InstallBindings(di::Context& context) {
    for (const DefaultChannel& d : kDefaults) {
        // Names are compared exactly, and a channel already present keeps its own level and
        // colour; the table does not overwrite them.
        const bool present = std::ranges::any_of(*m_channels, [&](const ChannelOptions& c) { return c.name == d.name; });
        if (!present) m_channels->emplace_back(std::string(d.name), d.level, d.added, true);
    }
    context.Bind<Logger::LogsManager>().FromInstance(std::make_shared<Logger::LogsManager>(m_channels));
    // Walks the list and not the table, so a channel that is in the list but not among the
    // defaults gets its logger as well.
    for (ChannelOptions& channel : *m_channels) {
        context.Bind<ILogger>()
            .To<Logger::Engine::LoggerEngine>()
            .WithId(channel.name)
            .FromInstance(std::make_shared<Logger::Engine::LoggerEngine>(channel))
            .AsCached();
    }
}

}  // namespace KR::DI
