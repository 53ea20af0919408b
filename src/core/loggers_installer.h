// `KR::DI::LoggersInstaller`: makes one logger per log channel and binds it to `KR::ILogger` under
// the channel's name, with the `LogsManager` over the same channel list. The project installer
// runs it when the project context is built; the list and the loggers then live for the run.
// Main thread only.
#pragma once

#include <memory>
#include <vector>

#include "platform/di/installer.h"
#include "src/core/channel_options.h"

namespace KR::DI {

class LoggersInstaller : public di::Installer {
public:
    // Starts with the initial channel list (levels and colours before anyone edits them).
    LoggersInstaller();

    // Adds the default channels the list lacks, then binds the manager and the loggers.
    void InstallBindings(di::Context& context) override;

    std::shared_ptr<std::vector<Logger::ChannelOptions>> m_channels;
};

}  // namespace KR::DI
