#include "src/installers/pages_services_link.h"

#include <memory>

#include "src/battle/map_id.h"
#include "src/core/enum_names.h"
#include "src/friends/platoon_settings.h"
#include "src/friends/platoons_controller.h"
#include "src/installers/rewarded_video_request.h"

void PagesServicesLink::ShowRewardedVideo(RewardedVideo video) {
    ShowRewardedVideoRequest(std::move(video.stateTag), std::move(video.finished), std::move(video.closed),
                             std::move(video.serverResponse));
}

bool PagesServicesLink::PlatoonsEnabled() const { return PlatoonSettings::isEnabled; }

bool PagesServicesLink::HasMyPlatoons() const {
    const PlatoonsController* controller = PlatoonsController::Instance();
    return controller != nullptr && controller->MyPlatoons().has_value();
}

std::vector<PagesServices::OpenPlatoon> PagesServicesLink::OpenPlatoons() const {
    std::vector<OpenPlatoon> open;
    const PlatoonsController* controller = PlatoonsController::Instance();
    if (controller == nullptr || !controller->Platoons()) return open;
    for (const Platoon& platoon : *controller->Platoons()) {
        const auto map = EnumNames::FindName<MapId>(platoon.MapName(), false);
        open.push_back({map ? static_cast<std::int32_t>(*map) : -1, platoon.ExpirationTime(), platoon});
    }
    return open;
}

void PagesServicesLink::ListenToPlatoons(const engine::Delegate<void()>& handler, bool listen) {
    PlatoonsController* controller = PlatoonsController::Instance();
    if (controller == nullptr) return;
    if (listen) {
        controller->myPlatoonsDataChanged += handler;
        controller->platoonsDataChanged += handler;
    } else {
        controller->myPlatoonsDataChanged -= handler;
        controller->platoonsDataChanged -= handler;
    }
}
