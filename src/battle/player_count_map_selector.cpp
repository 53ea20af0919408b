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
    const auto room = matchMaker->SelectNewRoom(MapInfo()->id, false, count, vehicle ? vehicle->vehicleGroup : 0);
    matchMaker->SetPreviousRoom(room.value_or(""));
    if (playersCountWrapper) playersCountWrapper->SetActive(count >= 0);
    if (lblPlayersCount) lblPlayersCount->SetText(std::to_string(std::max(count, 0)));
    if (waitingIndicator) waitingIndicator->SetActive(showWaitingIndicator);
}
