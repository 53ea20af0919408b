/*
 * Looks at the own vehicle each frame and logs what its controller does, mostly once per vehicle.
 * Update works out by casts which kind of controller it has, keeps the results until the vehicle
 * changes, and calls just the notes that fit. The flags and last-seen values shared by the note
 * methods are reset at that change, so a new vehicle is noted from the start. The outfit and the
 * repair-kit button run on a slower timer of unscaled time.
 */
#include "app/client/vehicle_notes.h"

#include <cmath>

#include <fmt/format.h>

#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/time.h"
#include "platform/ui/text_mesh.h"
#include "src/data/records/consumable_info.h"
#include "src/hangar/bodykit_controller.h"
#include "src/hud/controls/battle_consumable_button.h"
#include "src/vehicles/base/tank_data.h"
#include "src/battle_state/battle_state.h"
#include "src/data/settings.h"
#include "src/fx/scenery/skidmarks.h"
#include "src/vehicles/air_sea/aircraft_controller.h"
#include "src/vehicles/air_sea/flight_controller.h"
#include "src/vehicles/air_sea/helicopter_controller.h"
#include "src/vehicles/cars/car_controller.h"
#include "src/vehicles/tanks/tank_controller_lk.h"
#include "src/vehicles/tanks/tank_controller_zk.h"

namespace client {

namespace {

constexpr float kOutfitPeriod = 0.5f;
constexpr std::int32_t kRepairKit = 1;
// A car going faster than this is driven by its input, not rolling from its spawn.
constexpr float kDrivingSpeed = 2.0f;

}  // namespace

void VehicleNotes::Update() {
    VehicleController* own = BattleState::MyVehicle();
    if (own == nullptr || !own->IsAvailable()) return;
    // The raw controller pointers below are used only after this comparison, so they belong to the
    // vehicle of this frame. A cast that does not fit leaves null, which switches that note off.
    if (own != m_vehicle.Get()) {
        m_vehicle = own;
        m_lokmaraTank = dynamic_cast<const TankControllerLK*>(own);
        m_zundrakTank = dynamic_cast<const TankControllerZK*>(own);
        m_flight = dynamic_cast<const FlightController*>(own);
        m_car = dynamic_cast<CarController*>(own);
        m_skidmarksNoted = false;
        m_fullSpeedNoted = false;
        m_drivingNoted = false;
        m_mostGroundContacts = 0;
        m_outfit.clear();
        m_repairKitCount.clear();
        // Starts the timer full, so a new vehicle's outfit is noted in this same frame.
        m_outfitFor = kOutfitPeriod;
    }
    m_outfitFor += engine::Time::unscaledDeltaTime();
    if (m_outfitFor >= kOutfitPeriod) {
        m_outfitFor = 0.0f;
        NoteOutfit(*own);
    }
    if (m_lokmaraTank != nullptr) NoteSkidmarks();
    if (m_zundrakTank != nullptr) NoteGroundCounter(*m_zundrakTank);
    if (m_flight != nullptr) NoteFullSpeed(*m_flight);
    if (m_car != nullptr) NoteCarDriving(*m_car);
}

void VehicleNotes::NoteSkidmarks() {
    // Only a player's tank lays marks, so the first section of the battle's ring is the own tank's.
    const Skidmarks* marks = Skidmarks::Instance();
    if (m_skidmarksNoted || marks == nullptr || marks->markIndex == 0) return;
    m_skidmarksNoted = true;
    engine::Debug::Log(fmt::format("[Autopilot] skid marks laid by the own Lokmara tank at graphics level {0}",
                                   static_cast<int>(Settings::GraphicsLevel())));
}

void VehicleNotes::NoteGroundCounter(const TankControllerZK& tank) {
    // The count flickers as the body rocks on the ground: only its first contact and each new high.
    if (tank.groundTouchCounter <= m_mostGroundContacts) return;
    // Counts of 2, 1, 2, 4 in turn log 2 and 4. The high falls back to 0 only with a new vehicle.
    m_mostGroundContacts = tank.groundTouchCounter;
    engine::Debug::Log(fmt::format("[Autopilot] ground counter of the own Zundrak tank: {0}", tank.groundTouchCounter));
}

void VehicleNotes::NoteCarDriving(CarController& car) {
    // The magnitude is compared, so reversing at 2 or more counts as driving too; the logged speed
    // keeps its sign.
    if (m_drivingNoted || std::fabs(car.CurrentSpeed()) < kDrivingSpeed) return;
    m_drivingNoted = true;
    engine::Debug::Log(fmt::format("[Autopilot] the own car drives at {0}", car.CurrentSpeed()));
}

void VehicleNotes::NoteFullSpeed(const FlightController& flight) {
    if (m_fullSpeedNoted) return;
    // A helicopter's speed follows its stick, which never quite reaches full: half of its top
    // speed shows it flying.
    if (dynamic_cast<const HelicopterController*>(&flight) != nullptr) {
        // With a top speed of 60 the note comes at 30.
        if (flight.currentSpeed < 0.5f * flight.MaxSpeed()) return;
        m_fullSpeedNoted = true;
        engine::Debug::Log(fmt::format("[Autopilot] the own helicopter flies forward at {0}", flight.currentSpeed));
        return;
    }
    if (flight.currentSpeed < flight.MaxSpeed()) return;
    m_fullSpeedNoted = true;
    // Helicopters have returned above, so a flight controller that is not an aircraft is called a
    // spaceship here.
    const char* kind = dynamic_cast<const AircraftController*>(&flight) != nullptr ? "aircraft" : "spaceship";
    engine::Debug::Log(fmt::format("[Autopilot] the own {0} flies at its full speed {1}", kind, flight.currentSpeed));
}

}  // namespace client

namespace client {

// The formatted text is itself the change check: a difference in the id, armour, camouflage or
// decal logs the whole line again. Missing tank data or a missing bodykit controller reads as 0
// instead of stopping the note.
void VehicleNotes::NoteOutfit(const VehicleController& own) {
    const BodykitController* bodykit = own.gameObject()->GetComponent<BodykitController>();
    const std::string outfit =
        fmt::format("{0}: armour {1}, camouflage {2}, decal {3}", own.VehicleId(), own.data != nullptr ? own.data->maxArmor : 0,
                    bodykit != nullptr ? bodykit->currentCamoId : 0, bodykit != nullptr ? bodykit->currentDecalId : 0);
    if (outfit != m_outfit) {
        m_outfit = outfit;
        engine::Debug::Log("[Autopilot] the own vehicle " + outfit);
    }
    for (const BattleConsumableButton* button : engine::FindObjectsOfType<BattleConsumableButton>()) {
        const ConsumableInfo* info = button->Info();
        // Buttons with no consumable, another consumable or no count label are passed over. The
        // first one that fits decides, and the search ends there whether or not its text changed.
        if (info == nullptr || info->id != kRepairKit || !button->lblCount) continue;
        if (button->lblCount->text() == m_repairKitCount) return;
        // The label's text is kept, not a number, so a change in how the count is shown is logged
        // as well.
        m_repairKitCount = button->lblCount->text();
        engine::Debug::Log("[Autopilot] the own repair-kit button shows " + m_repairKitCount);
        return;
    }
}

}  // namespace client
