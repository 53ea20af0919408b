// The trigger of a player vehicle's primary weapon, shared by the vehicles that launch their shells
// themselves (cars, aircraft, spaceships). Main thread only.
#pragma once

class VehicleController;

namespace PrimaryShot {

// Marks the activity; when the default shell's weapon is ready, starts the own reload on the
// interface and registers the shot. False (nothing registered) while the weapon is not ready.
bool Register(VehicleController& vehicle);

}  // namespace PrimaryShot
