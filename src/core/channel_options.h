// The settings of one named log channel: its minimum level and its colour, each an observable
// value so that a logger picks up a change at once. The loggers installer owns the list of them
// for the whole run; main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "platform/engine/color.h"
#include "platform/rx/reactive_property.h"
#include "src/core/enum_names.h"

namespace KR::Logger {

// A channel writes a line of level L when its level is at most L; Disable writes nothing.
enum class LogLevel : std::int32_t { Verbose = 100, Log = 200, Warning = 300, Error = 400, Disable = 999 };
KR_ENUM_NAMES(LogLevel, Verbose, Log, Warning, Error, Disable)

class LogLevelReactiveProperty : public rx::ReactiveProperty<LogLevel> {
public:
    LogLevelReactiveProperty() : rx::ReactiveProperty<LogLevel>(LogLevel::Warning) {}
    explicit LogLevelReactiveProperty(LogLevel value) : rx::ReactiveProperty<LogLevel>(value) {}
};

struct ChannelOptions {
    ChannelOptions() = default;
    ChannelOptions(std::string name, LogLevel level, engine::Color color, bool useColor)
        : name(std::move(name)), level(level), useColor(useColor), color(color) {}

    std::string name;
    LogLevelReactiveProperty level;
    rx::ReactiveProperty<bool> useColor{false};
    rx::ReactiveProperty<engine::Color> color{engine::Color::white()};
};

}  // namespace KR::Logger
