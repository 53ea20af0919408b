/*
 * Hands the matchmaker received from the loader on to the battle scene's own bindings. Inject has
 * to run before InstallBindings, which binds nothing while matchMaker is null.
 */
#include "src/installers/battle_installer.h"

#include "platform/di/binder.h"
#include "platform/di/context.h"
#include "platform/di/injector.h"
#include "src/battle/platoon_match_maker.h"
#include "src/friends/room_platoon_players_counter.h"

namespace KR::DI {

void BattleInstaller::Inject(di::Injector& injector) { matchMaker = injector.TryResolve<IMatchMaker>(); }

void BattleInstaller::InstallBindings(di::Context& context) {
    // Without a matchmaker there is nothing usable to bind, and no platoon.
    if (!matchMaker) return;
    context.Bind<IMatchMaker>().FromInstance(matchMaker).AsCached();
    // The matchmaker's runtime type decides whether this is a platoon battle. NonLazy has the
    // counter created without waiting for someone to ask for it.
    if (std::dynamic_pointer_cast<PlatoonMatchMaker>(matchMaker)) {
        context.Bind<RoomPlatoonPlayersCounter>().FromNewComponentOnNewGameObject().AsSingle().NonLazy();
    }
}

}  // namespace KR::DI
