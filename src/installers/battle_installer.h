// `KR::DI::BattleInstaller`: the bindings of a battle scene's context: the matchmaker chosen
// before the battle (injected into this installer by the loader's bindings) and, for a platoon
// battle, the room's platoon player counter. Owned by the battle scene's loader; main thread only.
#pragma once

#include <memory>

#include "platform/di/installer.h"
#include "src/battle/i_match_maker.h"

namespace KR::DI {

class BattleInstaller : public di::Installer {
public:
    // Takes the matchmaker the loader bound for this installer, if any.
    void Inject(di::Injector& injector) override;
    void InstallBindings(di::Context& context) override;

    std::shared_ptr<IMatchMaker> matchMaker;
};

}  // namespace KR::DI
