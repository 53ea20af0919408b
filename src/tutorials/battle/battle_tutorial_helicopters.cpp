/*
 * Runs the helicopter lesson chain, which adds a height lesson and a countermeasure lesson to the
 * steps inherited from the base tutorial. The control highlighted for height depends on a profile
 * setting, so the choice is made in one helper used both to start the blinking and to settle it.
 * The defence lesson turns secondary fire on, sends a local alarm event and then waits for
 * launches. The waiting routines are kept apart from the message and sprite steps, so the keyboard
 * variant can reuse them.
 */
#include "src/tutorials/battle/battle_tutorial_helicopters.h"

#include <cmath>

#include "platform/engine/animation.h"
#include "platform/engine/component_registry.h"
#include "platform/engine/transform.h"
#include "platform/ui/camera_anchor.h"
#include "platform/ui/text_mesh.h"
#include "src/battle/battle_statistics_manager.h"
#include "src/battle_state/battle_state.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/data/profile_info.h"
#include "src/gui/widgets/sprite_from_res.h"
#include "src/hud/controls/gui_control_sprite_groups.h"
#include "src/hud/input/joystick_controller.h"
#include "src/hud/input/joystick_manager.h"
#include "src/tutorials/battle/battle_tutorial_flights.h"
#include "src/tutorials/battle/battle_tutorial_pc_part.h"
#include "src/tutorials/battle/skip_lesson_button.h"
#include "src/tutorials/battle/vehicle_odometer.h"
#include "src/vehicles/base/vehicle_controller.h"

namespace tutorials {

namespace {

constexpr std::int32_t kVoiceHelicopterMove = 16;
constexpr std::int32_t kVoiceUpDownJoystick = 18;
constexpr std::int32_t kVoiceDefenceJoystick = 23;

}  // namespace

// The result points into the sprite-group singleton and is not owned. Callers fetch it again after
// a wait instead of holding it across one, and have to accept null when the singleton is absent.
BattleTutorial::Sprites* BattleTutorialHelicopters::UpDownGroup() {
    GUIControlSpriteGroups* groups = GUIControlSpriteGroups::Instance();
    if (groups == nullptr) return nullptr;
    return ProfileInfo::isSliderControl ? &groups->throttleLevelSprites : &groups->upDownJoystickSprites;
}

void BattleTutorialHelicopters::SetActiveControls(bool activate) {
    BattleTutorial::SetActiveControls(activate);
    // Switching the controls off also disables secondary fire, which is why AwaitCountermeasures
    // turns it on again by itself.
    if (VehicleController* own = BattleState::MyVehicle()) own->SecondaryFireIsOn = activate;
}

engine::Routine BattleTutorialHelicopters::Lessons() {
    co_yield GreetingsCommander();
    co_yield MoveLesson();
    co_yield UpDownLesson();
    co_yield PickUpBonusLesson();
    co_yield FireLesson();
    co_yield UsingDefenceLesson();
    co_yield KillEnemiesLesson();
    co_yield ShowReminder();
}

engine::Routine BattleTutorialHelicopters::MoveLesson() { return MoveLessonWithVoice(kVoiceHelicopterMove); }

void BattleTutorialHelicopters::SetUpArrow() {
    if (arrow) SetUpArrowUnderFlightCamera(*arrow);
}

engine::Routine BattleTutorialHelicopters::UpDownLesson() {
    SetCurrentBattleLesson(BattleLessons::upDown);
    co_yield ShowTutorMessage(KeyUpDown(), kVoiceUpDownJoystick);
    if (Sprites* group = UpDownGroup()) {
        GUIControlSpriteGroups::SetActiveSpriteGroups(*group, true);
        InitBlinkingRoutines(*group, BlinkingMode::hard);
    }
    if (JoystickManager* sticks = JoystickManager::Instance()) {
        // Stick 1 is turned on whichever group is highlighted, so this also happens when slider
        // control makes the throttle blink.
        if (JoystickController* stick = sticks->Stick(1)) stick->SetOn(true);
    }
    co_yield CheckIfUpDownLessonIsDone();
    co_yield HideTutorMessage();
}

engine::Routine BattleTutorialHelicopters::CheckIfUpDownLessonIsDone() {
    VehicleController* own = BattleState::MyVehicle();
    if (own == nullptr) co_return;
    bool reached = false;
    // Only the height is sampled, so level flight adds nothing. The absolute difference makes both
    // directions count: a step 4 up and a step 3 down give 7.
    co_yield VehicleOdometer(
        own->transform(), goalDistanceUpDownLesson, [](const engine::Transform& at) { return at.position().y; },
        [](float from, float to) { return std::fabs(to - from); }, reached);
    // An unreached goal skips the settling and the report, but UpDownLesson still hides the
    // message.
    if (!reached) co_return;
    StopBlinkingRoutines();
    if (Sprites* group = UpDownGroup()) SetSpritesAlpha(*group, 1.0f);
    Report(BattleLessons::upDown);
}

engine::Routine BattleTutorialHelicopters::UsingDefenceLesson() {
    SetCurrentBattleLesson(BattleLessons::useDefense);
    co_yield ShowTutorMessage(KeyUseDefense(), kVoiceDefenceJoystick);
    GUIControlSpriteGroups* groups = GUIControlSpriteGroups::Instance();
    if (groups != nullptr) {
        GUIControlSpriteGroups::SetActiveSpriteGroups(groups->secondaryFireBntSprites, true);
        InitBlinkingRoutines(groups->secondaryFireBntSprites, BlinkingMode::hard);
    }
    co_yield AwaitCountermeasures();
    co_yield HideTutorMessage();
}

engine::Routine BattleTutorialHelicopters::AwaitCountermeasures() {
    if (VehicleController* own = BattleState::MyVehicle()) own->SecondaryFireIsOn = true;
    EventInfo_B alarm(false);
    // The alarm goes out once, before the wait begins. Its payload is a local of this routine lent
    // by address, so a receiver must not keep the pointer after the routine ends.
    Dispatcher::SendLocalEvent(EventId::IRCMLaunchRequired, &alarm);
    // With the default goal of 1 a single launch is enough. The group named here is the one
    // UsingDefenceLesson sets blinking.
    co_yield AwaitShots("Shoots_IRCM", goalIRCM, BattleLessons::useDefense, &GUIControlSpriteGroups::secondaryFireBntSprites);
}

}  // namespace tutorials

using BattleTutorialHelicopters = tutorials::BattleTutorialHelicopters;
KR_COMPONENT(BattleTutorialHelicopters, KR_BATTLE_TUTORIAL_FIELDS, KR_FIELD(goalIRCM), KR_FIELD(goalDistanceUpDownLesson));
