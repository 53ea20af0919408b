/*
 * Destroys its own game object when a leave event names the player that Init stored. The
 * subscription lasts from Awake to OnDestroy, and both calls name the same object and method, so
 * the second removes what the first added.
 */
#include "src/fx/scenery/crash_transform_vehicle.h"

#include "platform/engine/component_registry.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref_field.h"
#include "platform/net/network.h"
#include "platform/net/player.h"
#include "src/core/dispatcher.h"
#include "src/fx/fx_vehicle.h"

KR_COMPONENT(CrashTransformVehicle, KR_FIELD(turret));

void CrashTransformVehicle::Awake() {
    Dispatcher::Subscribe(EventId::TankLeftTheGame, {this, &CrashTransformVehicle::OnTankLeftTheGame},
                          Dispatcher::NORMAL_PRIORITY);
}

void CrashTransformVehicle::OnDestroy() {
    Dispatcher::Unsubscribe(EventId::TankLeftTheGame, {this, &CrashTransformVehicle::OnTankLeftTheGame});
}

void CrashTransformVehicle::Init(const FxVehicle& vehicle) { playerId = vehicle.PlayerId(); }

void CrashTransformVehicle::OnTankLeftTheGame(EventId, EventInfo* info) {
    if (NamedPlayer(info) != playerId) return;
    // From a peer, only the player's own client or the master may say the player left.
    const std::int32_t sender = Dispatcher::CurrentSender();
    const net::Player* master = net::Network::MasterClient();
    // With playerId 7 and master 2, senders 0, 7 and 2 get through and 5 is ignored; with no
    // master, only 0 and 7 do.
    if (sender != 0 && sender != playerId && (master == nullptr || master->ActorNumber != sender)) return;
    engine::Object::Destroy(gameObject());
}
