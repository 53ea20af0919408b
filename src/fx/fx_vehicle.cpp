/*
 * Holds the shared logic behind the vehicle interface: the health ratio, and the test that decides
 * whether a battle event concerns this vehicle and comes from a player entitled to send it.
 */
#include "src/fx/fx_vehicle.h"

#include "platform/engine/component_registry.h"
#include "platform/net/network.h"
#include "platform/net/player.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/fx/fx_vehicle_clips.h"

KR_RECORD(FxVehicleClips, KR_FIELD(idleSound), KR_FIELD(accelerationSound), KR_FIELD(trackSound),
          KR_FIELD(reverseSound), KR_FIELD(turretRotationSound), KR_FIELD(reloadingSound),
          KR_FIELD(machinegunReloadingSound), KR_FIELD(agsReloadingSound), KR_FIELD(atgwReloadingSound),
          KR_FIELD(engineSound), KR_FIELD(frictionSounds), KR_FIELD(defaultCollisionEnterSounds),
          KR_FIELD(defaultCollisionExitSounds), KR_FIELD(shipCollisionSounds), KR_FIELD(minEnginePitch),
          KR_FIELD(maxEnginePitch), KR_FIELD(minEngineVolume), KR_FIELD(maxEngineVolume),
          KR_FIELD(frictionFadeInSpeed), KR_FIELD(frictionFadeOutSpeed));

namespace {

// One shared empty record, so the default `Clips` can return a reference that outlives the call.
const FxVehicleClips kNoClips;

}  // namespace

const FxVehicleClips& FxVehicle::Clips() const { return kNoClips; }

float FxVehicle::HealthRatio() const {
    const std::int32_t maxArmor = MaxArmor();
    // Cast before dividing, as integer division would turn 30 of 120 into 0 instead of 0.25.
    return maxArmor > 0 ? static_cast<float>(Armor()) / static_cast<float>(maxArmor) : 1.0f;
}

// Meant to be called while the event is being handled, since it reads the dispatcher's current
// sender.
bool FxVehicle::IsNamedIn(const EventInfo* info) const {
    const std::optional<std::int32_t> named = NamedPlayer(info);
    if (!named || *named != PlayerId()) return false;
    const std::int32_t sender = Dispatcher::CurrentSender();
    // Sender 0 stands for an event raised on this client.
    if (sender == 0 || sender == OwnerId()) return true;
    const net::Player* master = net::Network::MasterClient();
    // Without a known master, an event from anyone but the owner is refused.
    return master != nullptr && master->ActorNumber == sender;
}

// A null `info` makes each cast yield null, so it falls through to the empty result.
std::optional<std::int32_t> NamedPlayer(const EventInfo* info) {
    if (const auto* one = dynamic_cast<const EventInfo_I*>(info)) return one->int1;
    if (const auto* two = dynamic_cast<const EventInfo_II*>(info)) return two->int1;
    if (const auto* three = dynamic_cast<const EventInfo_III*>(info)) return three->int1;
    return std::nullopt;
}
