#include "src/services/play_service_wrapper.h"

#include <cstdlib>
#include <string>

#include "platform/sdk/play_games_events.h"
#include "src/data/game_titles.h"
#include "src/services/service_settings.h"

namespace {

using ServiceSettingsKeys::Field;

bool IsStoreBuild() { return GameTitles::IsGame(Game::AmazonBuild | Game::XiaomiBuild); }

// Increments the event of a rise or of a fall by the difference, when the old total is known.
void ReportChange(const std::optional<std::int32_t>& before, std::int32_t now, Field gained, Field spent) {
    if (!before || *before == now) return;
    std::string eventId;
    if (ServiceSettings* settings = ServiceSettings::Services()) {
        if (const ServiceSettings::Service* playService = (*settings)[ServiceSettingsKeys::Service::PlayService]) {
            eventId = (*playService)[now < *before ? spent : gained];
        }
    }
    const auto difference = static_cast<std::uint32_t>(std::llabs(static_cast<long long>(now) - *before));
    sdk::PlayGamesEvents::Current().IncrementEvent(eventId, difference);
}

}  // namespace

void PlayServiceWrapper::LogBalanceChange(std::int32_t silverTotal, std::int32_t goldTotal) {
    if (IsStoreBuild()) return;
    // This build has no achievements component to sign in through: a signed-out user reports nothing.
    if (!sdk::PlayGamesEvents::Current().LocalUserSignedIn()) return;
    Report(silverTotal, goldTotal);
}

void PlayServiceWrapper::Report(std::int32_t silverTotal, std::int32_t goldTotal) {
    ReportChange(previousSilver, silverTotal, Field::GettingSilverEventKey, Field::SpendingSilverEventKey);
    ReportChange(previousGold, goldTotal, Field::GettingGoldEventKey, Field::SpendingGoldEventKey);
    previousSilver = silverTotal;
    previousGold = goldTotal;
}
