/*
 * Compares each new pair of totals with the remembered pair and sends the differences as event
 * increments. A signed-in user is reported at once, while a signed-out one waits for the result of
 * the sign-in. `Report` is the one place that moves the remembered totals on, and it does so after
 * both comparisons.
 */
#include "src/services/play_service_wrapper.h"

#include <cstdlib>
#include <string>

#include <fmt/format.h>

#include "platform/engine/debug.h"
#include "platform/sdk/play_games_events.h"
#include "src/data/game_titles.h"
#include "src/progression/achievements.h"
#include "src/services/service_settings.h"

namespace {

using ServiceSettingsKeys::Field;

bool IsStoreBuild() { return GameTitles::IsGame(Game::AmazonBuild | Game::XiaomiBuild); }

// Increments the event of a rise or of a fall by the difference, when the old total is known.
void ReportChange(const std::optional<std::int32_t>& before, std::int32_t now, Field gained, Field spent) {
    // An unknown old total gives no difference; the caller still stores the new one as the base
    // for the next change.
    if (!before || *before == now) return;
    std::string eventId;
    if (ServiceSettings* settings = ServiceSettings::Services()) {
        if (const ServiceSettings::Service* playService = (*settings)[ServiceSettingsKeys::Service::PlayService]) {
            eventId = (*playService)[now < *before ? spent : gained];
        }
    }
    // Widening comes before the subtraction because the distance between two 32-bit totals can
    // exceed the signed range. A fall from 500 to 320 picks the `spent` key and gives 180.
    const auto difference = static_cast<std::uint32_t>(std::llabs(static_cast<long long>(now) - *before));
    sdk::PlayGamesEvents::Current().IncrementEvent(eventId, difference);
}

}  // namespace

void PlayServiceWrapper::LogBalanceChange(std::int32_t silverTotal, std::int32_t goldTotal) {
    if (IsStoreBuild()) return;
    if (sdk::PlayGamesEvents::Current().LocalUserSignedIn()) {
        Report(silverTotal, goldTotal);
        return;
    }
    // Signed out: only the achievements component may sign in; without it nothing is remembered.
    Achievements* achievements = Achievements::Instance();
    if (achievements == nullptr) return;
    // The totals are captured by value, as the answer may come after this call has returned. After
    // a failure the remembered totals stay as they were, so the next report covers the missed
    // change too: 100 remembered, 150 missed, then 130 reported counts as a gain of 30.
    achievements->AuthenticateIfNeeded([silverTotal, goldTotal](bool success) {
        if (success) {
            Report(silverTotal, goldTotal);
            return;
        }
        engine::Debug::LogError(fmt::format(
            "Cant LogBalanceChange silver: {0}, gold: {1} because social authentication failed!", silverTotal, goldTotal));
    });
}

void PlayServiceWrapper::Report(std::int32_t silverTotal, std::int32_t goldTotal) {
    ReportChange(previousSilver, silverTotal, Field::GettingSilverEventKey, Field::SpendingSilverEventKey);
    ReportChange(previousGold, goldTotal, Field::GettingGoldEventKey, Field::SpendingGoldEventKey);
    previousSilver = silverTotal;
    previousGold = goldTotal;
}
