/*
 * Runs the tank lessons for the keyboard by mixing two sources. Greetings, bonus, kills and
 * reminder are the tank tutorial's own routines, while moving, turning and firing are run from
 * this part with key pictures. Even in those, the checks that decide when a lesson is done belong
 * to the tutorial, so goals such as the turret angle are shared with the touch lessons.
 */
#include "src/tutorials/battle/battle_tutorial_tanks_pc.h"

#include "platform/engine/component_registry.h"
#include "platform/ui/base_sprite.h"
#include "src/gui/widgets/stretch_image_by_text.h"
#include "src/battle/battle_statistics_manager.h"
#include "src/battle_state/battle_state.h"
#include "src/hud/controls/gui_control_sprite_groups.h"
#include "src/tutorials/battle/battle_tutorial_tanks.h"
#include "src/vehicles/base/vehicle_controller.h"

namespace tutorials {

namespace {

constexpr std::int32_t kBattleTutorialTanksPcVoiceMoveButtons = 55;
constexpr std::int32_t kVoiceTurretButtons = 59;
constexpr std::int32_t kBattleTutorialTanksPcVoiceFireButtons = 22;

}  // namespace

void BattleTutorialTanks_PC::Start() {
    BattleTutorial_PC_Part::Start();
    // The cast gives null when the linked tutorial is not a tank one; the lessons then end at
    // once.
    battleTutorialTanks = dynamic_cast<BattleTutorialTanks*>(battleTutorial.Get());
}

engine::Routine BattleTutorialTanks_PC::Lessons() {
    // The tutorial may start before this part's first frame.
    if (!battleTutorialTanks) battleTutorialTanks = dynamic_cast<BattleTutorialTanks*>(battleTutorial.Get());
    BattleTutorialTanks* tutorial = battleTutorialTanks.Get();
    if (tutorial == nullptr) co_return;
    co_yield tutorial->GreetingsCommander();
    co_yield MoveLesson();
    co_yield TurretLesson();
    co_yield tutorial->PickUpBonusLesson();
    // Passes no blinking, so the fire button sprites are not switched on by this lesson.
    co_yield ShotsLesson(kBattleTutorialTanksPcVoiceFireButtons, false);
    co_yield tutorial->KillEnemiesLesson();
    co_yield tutorial->ShowReminder();
}

engine::Routine BattleTutorialTanks_PC::MoveLesson() {
    if (!battleTutorialTanks) co_return;
    BattleTutorial::SetCurrentBattleLesson(BattleTutorial::BattleLessons::move);
    // Takes the text key from this class's constant, where the base lesson asks the tutorial for
    // its `KeyMove()`.
    co_yield battleTutorialTanks->ShowTutorMessage(KeyMove, kBattleTutorialTanksPcVoiceMoveButtons);
    // Each call adds to the panel's extra length; `HideTutorMessage` removes both additions
    // together.
    SetBtnsSprite(spr.Get(), "arrowBtns");
    SetBtnsSprite(sprAlt.Get(), "wasdBtns");
    SwitchStickOn(0);
    co_yield battleTutorialTanks->CheckIfMoveLessonIsDone();
    co_yield HideTutorMessage();
}

engine::Routine BattleTutorialTanks_PC::TurretLesson() {
    if (!battleTutorialTanks) co_return;
    BattleTutorial::SetCurrentBattleLesson(BattleTutorial::BattleLessons::turret);
    co_yield battleTutorialTanks->ShowTutorMessage(KeyTurret, kVoiceTurretButtons);
    SetBtnsSprite(spr.Get(), "qeBtns");
    SetBtnsSprite(sprAlt.Get(), "zxBtns");
    // Waits on the turret's angle, not on key presses, so it does not matter which key pair turned
    // it.
    co_yield battleTutorialTanks->CheckIfTurretLessonIsDone();
    co_yield HideTutorMessage();
}

}  // namespace tutorials

using BattleTutorialTanks_PC = tutorials::BattleTutorialTanks_PC;
KR_COMPONENT(BattleTutorialTanks_PC, KR_BATTLE_TUTORIAL_PC_PART_FIELDS);
