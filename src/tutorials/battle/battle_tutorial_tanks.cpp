/*
 * Plays the tank lessons one after another, each started only when the one before has ended. The
 * turret lesson is defined here and wraps its check in the swipe hint, which is started after the
 * message and stopped before the message hides. The check itself shows nothing, so the keyboard
 * part can run it under its own message.
 */
#include "src/tutorials/battle/battle_tutorial_tanks.h"

#include "platform/engine/animation.h"
#include "platform/engine/component_registry.h"
#include "platform/engine/quaternion.h"
#include "platform/engine/transform.h"
#include "platform/ui/camera_anchor.h"
#include "platform/ui/text_mesh.h"
#include "src/battle_state/battle_state.h"
#include "src/gui/widgets/sprite_from_res.h"
#include "src/tutorials/battle/battle_tutorial_pc_part.h"
#include "src/tutorials/battle/skip_lesson_button.h"
#include "src/tutorials/battle/swipe_lesson_animation.h"
#include "src/vehicles/base/vehicle_controller.h"

namespace tutorials {

namespace {

constexpr std::int32_t kVoiceTurretTouch = 58;

}  // namespace

engine::Routine BattleTutorialTanks::Lessons() {
    co_yield GreetingsCommander();
    co_yield MoveLesson();
    co_yield RotateTurretLesson();
    co_yield PickUpBonusLesson();
    co_yield FireLesson();
    co_yield KillEnemiesLesson();
    co_yield ShowReminder();
}

engine::Routine BattleTutorialTanks::RotateTurretLesson() {
    SetCurrentBattleLesson(BattleLessons::turret);
    co_yield ShowTutorMessage(KeyTurret(), kVoiceTurretTouch);
    if (swipeLessonAnimation) swipeLessonAnimation->Play();
    co_yield CheckIfTurretLessonIsDone();
    if (swipeLessonAnimation) swipeLessonAnimation->Stop();
    co_yield HideTutorMessage();
}

// Compares the turret with its starting rotation, so it measures net turn, not distance travelled:
// 20 degrees one way and 30 back leaves 10, short of the default 35. Turning either way counts.
engine::Routine BattleTutorialTanks::CheckIfTurretLessonIsDone() {
    VehicleController* own = BattleState::MyVehicle();
    engine::Ref<engine::Transform> turret = own != nullptr ? own->Turret() : nullptr;
    // Without a turret the check ends unreported, and the lesson goes on to hide its message.
    if (!turret) co_return;
    const engine::Quaternion start = turret->localRotation();
    while (turret && engine::Quaternion::Angle(start, turret->localRotation()) < goalAngleTurretLesson) {
        co_yield engine::NextFrame{};
    }
    // The loop also ends when the turret is gone, and then nothing is reported.
    if (turret) Report(BattleLessons::turret);
}

}  // namespace tutorials

using BattleTutorialTanks = tutorials::BattleTutorialTanks;
KR_COMPONENT(BattleTutorialTanks, KR_BATTLE_TUTORIAL_FIELDS, KR_FIELD(goalAngleTurretLesson),
             KR_FIELD(swipeLessonAnimation));
