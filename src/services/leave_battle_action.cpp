/*
 * Turns a battle's numeric end cause into an analytics action through one switch, with a shared
 * fallback after it.
 */
#include "src/services/leave_battle_action.h"

#include "src/battle/battle_controller.h"

AnalyticsEnums::Action LeaveBattleAction(std::int32_t endBattleCause) {
    using Action = AnalyticsEnums::Action;
    using Cause = BattleController::EndBattleCause;
    switch (static_cast<Cause>(endBattleCause)) {
        case Cause::Timeouted: return Action::LeftBattleTimeouted;
        case Cause::Inactivity: return Action::LeftBattleInactive;
        case Cause::ApplicationPaused: return Action::LeftBattlePaused;
        case Cause::AlreadyInBattle: return Action::LeftBattleForSecondEnter;
        case Cause::FinishedTutorial: return Action::LeftBattleCompletedTutorial;
        // Leaving by hand shares the fallback with numbers that match no case. Without a
        // `default`, compilers can warn about a cause added later.
        case Cause::Manually: break;
    }
    return Action::LeftBattleUnknownCause;
}
