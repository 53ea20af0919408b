/*
 * Runs the flying lessons as a chain of routines: Lessons yields one lesson after another, and the
 * turn and throttle lessons each show a message, blink a control and wait on an odometer that
 * follows the player's own vehicle. The two checks share that odometer and differ in what they
 * sample and how they measure a step. A check that reaches its goal settles the sprites and
 * reports the lesson; one that ends early does neither. The spaceship variant changes only how the
 * arrow is placed, through a free helper that the helicopter tutorial calls too.
 */
#include "src/tutorials/battle/battle_tutorial_flights.h"

#include "platform/engine/animation.h"
#include "platform/engine/component_registry.h"
#include "platform/engine/quaternion.h"
#include "platform/engine/transform.h"
#include "platform/render/camera.h"
#include "platform/ui/camera_anchor.h"
#include "platform/ui/text_mesh.h"
#include "src/battle_state/battle_state.h"
#include "src/gui/widgets/sprite_from_res.h"
#include "src/hud/controls/gui_control_sprite_groups.h"
#include "src/hud/controls/throttle_level.h"
#include "src/hud/input/joystick_controller.h"
#include "src/hud/input/joystick_manager.h"
#include "src/hud/shell/battle_gui.h"
#include "src/tutorials/battle/battle_tutorial_pc_part.h"
#include "src/tutorials/battle/skip_lesson_button.h"
#include "src/tutorials/battle/vehicle_odometer.h"
#include "src/vehicles/air_sea/flight_camera_controller.h"
#include "src/vehicles/air_sea/flight_controller.h"
#include "src/vehicles/base/vehicle_controller.h"

namespace tutorials {

namespace {

constexpr std::int32_t kBattleTutorialFlightsVoiceFlightMoveJoystick = 56;
constexpr std::int32_t kBattleTutorialFlightsVoiceThrottleTouch = 60;

}  // namespace

// Taking a pointer to member lets callers name a group before they know the sprite-group singleton
// exists. The null check is made once here, and without the singleton nothing is shown or blinked.
void BattleTutorialFlights::ShowAndBlink(GUIControlSpriteGroups::Sprites GUIControlSpriteGroups::*group) {
    GUIControlSpriteGroups* groups = GUIControlSpriteGroups::Instance();
    if (groups == nullptr) return;
    GUIControlSpriteGroups::SetActiveSpriteGroups(groups->*group, true);
    InitBlinkingRoutines(groups->*group, BlinkingMode::hard);
}

void BattleTutorialFlights::Settle(GUIControlSpriteGroups::Sprites GUIControlSpriteGroups::*group) {
    // Blinking ends before the alpha is set to 1, so no routine still running can change it
    // afterwards.
    StopBlinkingRoutines();
    if (GUIControlSpriteGroups* groups = GUIControlSpriteGroups::Instance()) SetSpritesAlpha(groups->*group, 1.0f);
}

void BattleTutorialFlights::TeachMoveStick() {
    ShowAndBlink(&GUIControlSpriteGroups::moveJoystickSprites);
    if (JoystickManager* sticks = JoystickManager::Instance()) {
        if (JoystickController* stick = sticks->Stick(0)) stick->SetOn(true);
    }
}

ThrottleLevel* BattleTutorialFlights::Throttle() {
    BattleGUI* gui = BattleGUI::Instance();
    return gui != nullptr ? gui->GetThrottleLevel() : nullptr;
}

void BattleTutorialFlights::SwitchThrottle(bool on) {
    if (ThrottleLevel* throttle = Throttle()) throttle->SetIsOn(on);
}

void BattleTutorialFlights::SetActiveControls(bool activate) {
    BattleTutorial::SetActiveControls(activate);
    if (GUIControlSpriteGroups* groups = GUIControlSpriteGroups::Instance())
        GUIControlSpriteGroups::SetActiveSpriteGroups(groups->throttleLevelSprites, activate);
    // This stands outside the null check, so the throttle itself follows the flag even when there
    // are no sprite groups.
    SwitchThrottle(activate);
}

engine::Routine BattleTutorialFlights::Lessons() {
    co_yield GreetingsCommander();
    co_yield MoveLesson();
    co_yield ThrottleLesson();
    co_yield PickUpBonusLesson();
    co_yield FireLesson();
    co_yield KillEnemiesLesson();
    co_yield ShowReminder();
}

engine::Routine BattleTutorialFlights::MoveLesson() {
    SetCurrentBattleLesson(BattleLessons::move);
    // The throttle stays off while turning is taught. ThrottleLesson, the next step in Lessons,
    // turns it back on, so a sequence that drops that lesson has to do so itself.
    SwitchThrottle(false);
    co_yield ShowTutorMessage(KeyMove(), kBattleTutorialFlightsVoiceFlightMoveJoystick);
    TeachMoveStick();
    co_yield CheckIfMoveLessonIsDone();
    co_yield HideTutorMessage();
}

engine::Routine BattleTutorialFlights::CheckIfMoveLessonIsDone() {
    VehicleController* own = BattleState::MyVehicle();
    if (own == nullptr) co_return;
    bool reached = false;
    // The angle between two rotations has no sign, so turns either way count towards the goal: a
    // step of 30 degrees left and one of 30 right make 60, although the vehicle faces its old
    // heading again.
    co_yield VehicleOdometer(
        own->transform(), goalAngleMoveLesson, [](const engine::Transform& at) { return at.rotation(); },
        [](engine::Quaternion from, engine::Quaternion to) { return engine::Quaternion::Angle(from, to); }, reached);
    // The odometer reports success only through this flag. If it stays false the lesson is not
    // reported, yet MoveLesson still resumes and hides its message.
    if (!reached) co_return;
    Settle(&GUIControlSpriteGroups::moveJoystickSprites);
    Report(BattleLessons::move);
}

engine::Routine BattleTutorialFlights::ThrottleLesson() {
    SetCurrentBattleLesson(BattleLessons::throttle);
    SwitchThrottle(true);
    co_yield ShowTutorMessage(KeyThrottle(), kBattleTutorialFlightsVoiceThrottleTouch);
    ShowAndBlink(&GUIControlSpriteGroups::throttleLevelSprites);
    co_yield CheckIfThrottleLessonIsDone();
    co_yield HideTutorMessage();
}

engine::Routine BattleTutorialFlights::CheckIfThrottleLessonIsDone() {
    VehicleController* own = BattleState::MyVehicle();
    // Without an own vehicle the check ends at once, and the lesson goes straight on to hide its
    // message.
    if (own == nullptr) co_return;
    bool reached = false;
    co_yield VehicleOdometer(
        own->transform(), goalDistanceMoveLesson, [](const engine::Transform& at) { return at.position(); },
        [](engine::Vector3 from, engine::Vector3 to) {
            // A step made at or below the threshold measures zero, so coasting does not count.
            // Five units flown at throttle 0.5 add 5, while the same five at exactly 0.1 add
            // nothing.
            return ThrottleLevel::Value() > MIN_THROTTLE_LEVEL ? (to - from).magnitude() : 0.0f;
        },
        reached);
    if (!reached) co_return;
    Settle(&GUIControlSpriteGroups::throttleLevelSprites);
    Report(BattleLessons::throttle);
}

bool SetUpArrowUnderFlightCamera(engine::Transform& arrow) {
    FlightCameraController* rig = FlightCameraController::FlightCamInstance();
    render::Camera* camera = rig != nullptr ? rig->gameObject()->GetComponentInChildren<render::Camera>() : nullptr;
    // On failure the arrow is left untouched, with its old parent and pose.
    if (camera == nullptr) return false;
    arrow.SetParent(camera->transform(), true);
    // The local pose is relative to the camera, so it is set after the parent. It replaces
    // whatever pose the reparenting left.
    arrow.SetLocalPosition(BattleTutorial::ArrowPosition());
    arrow.SetLocalRotation(engine::Quaternion::identity());
    return true;
}

void BattleTutorialSpaceships::SetUpArrow() {
    if (arrow) SetUpArrowUnderFlightCamera(*arrow);
}

}  // namespace tutorials

using BattleTutorialFlights = tutorials::BattleTutorialFlights;
using BattleTutorialSpaceships = tutorials::BattleTutorialSpaceships;
KR_COMPONENT(BattleTutorialFlights, KR_BATTLE_TUTORIAL_FLIGHTS_FIELDS);
KR_COMPONENT(BattleTutorialSpaceships, KR_BATTLE_TUTORIAL_FLIGHTS_FIELDS);
