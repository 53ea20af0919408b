// The gun of the tanks that fire pooled shells (the Ugrastan and Lokmara titles): a shot takes a
// shell from the pool at the shot point and launches it; each own shot is announced to the room
// with `StartBurstFire`, on which every copy flies the same shell for show (damage is decided only
// by the shooter). Also the hit sound of a hit batch on the tank and its explosion sound. Called by
// the tank controllers; main thread only.
#pragma once

#include <string>

class EventInfo;
class TankController;
class VehicleController;

namespace TankShellGun {

// Marks activity; when the weapon of the default shell type is ready, shows the fire button's
// reload on the own client, registers the shot and launches a shell of `shellPrefabName` (the
// launch completes once the pool hands the shell over). True when a shot was fired.
bool Fire(TankController& tank, std::string shellPrefabName);
// `StartBurstFire` to the room with the tank's player id and its default shell type.
void AnnounceShot(const VehicleController& tank);
// The tank's handler of `StartBurstFire`: a copy fires when its owner (or the master) announced a
// shot and the graphics level shows shells.
void ReplayAnnouncedShot(TankController& tank, EventInfo* info);
// The tank's handler of `ShellHit`: the blow sound at the batch's point on this tank.
void PlayHitSound(VehicleController& tank, EventInfo* info);
// At the camera for the own tank, at the tank otherwise.
void PlayExplosionSound(VehicleController& tank);

}  // namespace TankShellGun
