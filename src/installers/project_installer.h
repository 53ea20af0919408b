// `KR::DI::ProjectInstaller`: the bindings of the project context, built once at start-up: the
// log channels, the event bus (made at once from its template), content delivery, platoons, the
// matchmaker of each kind of map tile, the game-server client, the league settings and crash
// reporting. It sits above every subsystem it binds, so no lower layer includes a later one.
// Owned by whoever builds the project context; main thread only.
#pragma once

#include <memory>

#include "platform/di/installer.h"
#include "src/progression/leagues_settings.h"

namespace KR::DI {

class ProjectInstaller : public di::Installer {
public:
    static constexpr const char* kDispatcherTemplate = "ProjectContextPrefabs/Dispatcher";

    void InstallBindings(di::Context& context) override;

    std::shared_ptr<KR::Models::Leagues::Settings> leaguesSettings = std::make_shared<KR::Models::Leagues::Settings>();
};

}  // namespace KR::DI
