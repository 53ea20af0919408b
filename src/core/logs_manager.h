// `KR::Logger::LogsManager`: the channel list the loggers installer built (the same list, shared),
// for tools that list or adjust channels at run time. Bound in the project context; main thread.
#pragma once

#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "src/core/channel_options.h"

namespace KR::Logger {

class LogsManager {
public:
    explicit LogsManager(std::shared_ptr<std::vector<ChannelOptions>> channels) : m_channels(std::move(channels)) {}

    std::vector<ChannelOptions>& Channels() { return *m_channels; }
    // The first channel named exactly `name`, or null.
    ChannelOptions* GetChannel(std::string_view name) {
        for (ChannelOptions& channel : *m_channels)
            if (channel.name == name) return &channel;
        return nullptr;
    }

private:
    std::shared_ptr<std::vector<ChannelOptions>> m_channels;
};

}  // namespace KR::Logger
