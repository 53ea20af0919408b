/*
 * Asks the matchmaker which room it would choose for the card's map and shows that room's player
 * count. `UpdateRoomStatus` does the lookup and passes the result to `SetPlayersCount`, which
 * switches the card's objects.
 */
#include "src/battle/player_count_map_selector.h"

#include <algorithm>

#include "platform/engine/component_registry.h"
#include "platform/ui/text_mesh.h"
#include "src/data/map_info.h"
#include "src/data/profile_info.h"
#include "src/data/records/vehicle_info.h"

KR_DERIVED_COMPONENT(PlayerCountMapSelector, MapSelectorBase, KR_FIELD(playersCountWrapper), KR_FIELD(lblPlayersCount),
                     KR_FIELD(waitingIndicator));

void PlayerCountMapSelector::Initialize(std::span<const std::any> parameters) {
    MapSelectorBase::Initialize(parameters);
    if (playersCountWrapper) playersCountWrapper->SetActive(false);
}

void PlayerCountMapSelector::UpdateRoomStatus(bool showWaitingIndicator) {
    if (!matchMaker || !MapInfo()) return;
    const auto vehicle = ProfileInfo::InstalledVehicleInfo();
    std::int32_t count = 0;
    // Creation is off, so refreshing a card never opens a room. A missing vehicle counts as group
    // 0.
    const auto room = matchMaker->SelectNewRoom(MapInfo()->id, false, count, vehicle ? vehicle->vehicleGroup : 0);
    matchMaker->SetPreviousRoom(room.value_or(""));
    SetPlayersCount(count, showWaitingIndicator);
}

void PlayerCountMapSelector::SetPlayersCount(std::int32_t count, bool showWaitingIndicator) {
    // A negative count, such as the -1 a matchmaker gives outside the lobby, hides the wrapper and
    // the indicator; 0 is shown as a number.
    const bool shown = IsMapAvailableForPlay() && count >= 0;
    if (playersCountWrapper) playersCountWrapper->SetActive(shown);
    if (waitingIndicator) waitingIndicator->SetActive(shown && showWaitingIndicator);
    if (shown && lblPlayersCount) lblPlayersCount->SetText(showWaitingIndicator ? std::string() : std::to_string(count));
}
