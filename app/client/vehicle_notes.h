// Notes in the log what the own vehicle's title controller does in a battle, so a run of each title
// shows its own controller at work: the Lokmara tank's first skid marks, with the graphics level
// ("[Autopilot] skid marks laid by the own Lokmara tank at graphics level <n>"), and the Zundrak
// tank's count of terrain contacts at its first contact and whenever it reaches a new high
// ("[Autopilot] ground counter of the own Zundrak tank: <n>"), and a flying vehicle's first arrival
// at its full speed ("[Autopilot] the own aircraft flies at its full speed <n>", or spaceship). It
// also notes what the own vehicle took from the hangar whenever that changes ("[Autopilot] the own
// vehicle <id>: armour <full armour>, camouflage <id>, decal <id>", the ids as drawn on the model) and what
// its repair-kit button shows. A behaviour beside the autopilot; main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"

class CarController;
class FlightController;
class TankControllerLK;
class TankControllerZK;
class VehicleController;

namespace client {

class VehicleNotes : public engine::Behaviour {
public:
    void Update() override;

private:
    void NoteSkidmarks();
    void NoteGroundCounter(const TankControllerZK& tank);
    void NoteFullSpeed(const FlightController& flight);
    void NoteCarDriving(CarController& car);
    void NoteOutfit(const VehicleController& own);

    engine::Ref<VehicleController> m_vehicle;
    // The noted vehicle as its title's controller, while `m_vehicle` lives.
    const TankControllerLK* m_lokmaraTank = nullptr;
    const TankControllerZK* m_zundrakTank = nullptr;
    const FlightController* m_flight = nullptr;
    CarController* m_car = nullptr;
    bool m_skidmarksNoted = false;
    bool m_fullSpeedNoted = false;
    bool m_drivingNoted = false;
    std::int32_t m_mostGroundContacts = 0;
    // The outfit is looked at twice a second, the buttons being many objects to search.
    float m_outfitFor = 0.0f;
    std::string m_outfit;
    std::string m_repairKitCount;
};

}  // namespace client
