/*
 * Runs the fighter's lessons for keyboard players, wrapping or replacing those of the
 * BattleTutorialAircraftsVY found behind battleTutorial. Greeting and warm trap add the keyboard
 * consumable buttons around that tutorial's routines, the move, throttle and missile lessons are
 * run from here, and the rest is yielded to it directly. Both objects share the tutorial's
 * isNotFireLessonInAircrafts flag, which is cleared during a lesson and set again after it. The
 * missile lesson leaves sticks and throttle off, so the warm-trap lesson has to come next to
 * restore them.
 */
#include "src/tutorials/battle/battle_tutorial_aircrafts_vy_pc.h"

#include "platform/engine/animation.h"
#include "platform/engine/component_registry.h"
#include "platform/engine/transform.h"
#include "platform/ui/base_sprite.h"
#include "platform/ui/camera_anchor.h"
#include "platform/ui/text_mesh.h"
#include "src/battle/battle_statistics_manager.h"
#include "src/battle_state/battle_state.h"
#include "src/bots/bot_dispatcher.h"
#include "src/gui/widgets/sprite_from_res.h"
#include "src/gui/widgets/stretch_image_by_text.h"
#include "src/hud/controls/throttle_level.h"
#include "src/tutorials/battle/battle_tutorial_aircrafts.h"
#include "src/tutorials/battle/battle_tutorial_aircrafts_vy.h"
#include "src/tutorials/battle/skip_lesson_button.h"
#include "src/vehicles/base/tank_data.h"
#include "src/vehicles/base/vehicle_controller.h"

namespace tutorials {

namespace {

constexpr std::int32_t kVoiceFlightMoveButtons = 57;
constexpr std::int32_t kBattleTutorialAircraftsVyPcVoiceMissileButtons = 63;
constexpr float kBattleTutorialAircraftsVyPcControlsSettle = 0.5f;
constexpr float kBattleTutorialAircraftsVyPcAfterDuel = 5.0f;

// Covers the keyboard buttons only; the touch ones are switched by the tutorial's own routines.
// Without a HUD instance it does nothing.
void ShowKeyboardConsumables(bool shown) {
    if (GUIControlSpriteGroups* groups = GUIControlSpriteGroups::Instance())
        GUIControlSpriteGroups::SetActiveSpriteGroups(groups->consumableButtonsForPCInterface, shown);
}

}  // namespace

void BattleTutorialAircraftsVY_PC::Start() {
    // Run before the cast, so that battleTutorial is read as the base start-up leaves it.
    BattleTutorialFlights_PC::Start();
    battleTutorialAircraftsVY = dynamic_cast<BattleTutorialAircraftsVY*>(battleTutorial.Get());
}

// Tries the cast again while the cached reference is empty, so a tutorial assigned after Start is
// still found. Null means battleTutorial is empty or of another type, and each lesson here checks
// for it.
BattleTutorialAircraftsVY* BattleTutorialAircraftsVY_PC::Fighter() {
    if (!battleTutorialAircraftsVY) battleTutorialAircraftsVY = dynamic_cast<BattleTutorialAircraftsVY*>(battleTutorial.Get());
    return battleTutorialAircraftsVY.Get();
}

engine::Routine BattleTutorialAircraftsVY_PC::Lessons() {
    BattleTutorialAircraftsVY* tutorial = Fighter();
    // Without the fighter tutorial no lesson starts, not even those that could run from this class
    // alone.
    if (tutorial == nullptr) co_return;
    co_yield GreetingsLesson();
    co_yield MoveLesson();
    co_yield ThrottleLesson();
    co_yield tutorial->PickUpBonusLessonVY();
    // Used in place of the tutorial's FireLesson, but it must leave the same state behind, since
    // the warm-trap lesson that follows restores the controls.
    co_yield MissileLesson();
    co_yield WarmTrapLesson();
    co_yield tutorial->KillEnemiesLesson();
    co_yield tutorial->ShowReminder();
}

engine::Routine BattleTutorialAircraftsVY_PC::GreetingsLesson() {
    ShowKeyboardConsumables(false);
    // The keyboard buttons are hidden above, and this routine hides the touch ones, so neither set
    // shows during the early lessons.
    if (BattleTutorialAircraftsVY* tutorial = Fighter()) co_yield tutorial->GreetingsCommanderVY();
}

engine::Routine BattleTutorialAircraftsVY_PC::MoveLesson() {
    BattleTutorialAircraftsVY* tutorial = Fighter();
    if (tutorial == nullptr) co_return;
    tutorial->SetIsNotFireLessonInAircrafts(false);
    BattleTutorial::SetCurrentBattleLesson(BattleTutorial::BattleLessons::move);
    co_yield tutorial->ShowTutorMessage(KeyMove, kVoiceFlightMoveButtons);
    SetBtnsSprite(spr.Get(), "arrowBtns");
    // All sticks are off for kMoveLessonHold seconds while the message and key picture are shown;
    // after that stick 0 alone is switched on for the player to try.
    BattleTutorial::SwitchSticks(false);
    co_yield engine::WaitSeconds{kMoveLessonHold};
    SwitchStickOn(0);
    // Waits on the tutorial's own completion check, so touch and keyboard players have to meet the
    // same condition.
    co_yield tutorial->CheckIfMoveLessonIsDone();
    co_yield HideTutorMessage();
    tutorial->SetIsNotFireLessonInAircrafts(true);
}

engine::Routine BattleTutorialAircraftsVY_PC::ThrottleLesson() {
    BattleTutorialAircraftsVY* tutorial = Fighter();
    if (tutorial == nullptr) co_return;
    tutorial->SetIsNotFireLessonInAircrafts(false);
    // The shared key lesson does not touch the flag in this code, so it is cleared before and set
    // after the call here.
    co_yield ThrottleKeysLesson("wsBtns", true);
    tutorial->SetIsNotFireLessonInAircrafts(true);
}

engine::Routine BattleTutorialAircraftsVY_PC::MissileLesson() {
    BattleTutorialAircraftsVY* tutorial = Fighter();
    if (tutorial == nullptr) co_return;
    BattleTutorial::SetCurrentBattleLesson(BattleTutorial::BattleLessons::fire);
    co_yield tutorial->ShowTutorMessage(KeyFire(), kBattleTutorialAircraftsVyPcVoiceMissileButtons);
    SetBtnsSprite(sprAlt.Get(), "spaceBtn");
    BattleTutorialFlights::SwitchThrottle(false);
    BattleTutorial::ShowGroups({&GUIControlSpriteGroups::throttleLevelSprites}, false);
    tutorial->SetIsNotFireLessonInAircrafts(false);
    // Stays 0 if there is no vehicle data to read; otherwise it holds the attack value until the
    // end of the lesson.
    std::int32_t cannon = 0;
    if (VehicleController* own = BattleState::MyVehicle(); own != nullptr && own->data) {
        own->data->speed = BattleTutorialAircraftsVY::kDuelSpeed;
        cannon = own->data->attack;
        // Must follow the read above, or the value written back at the end would be 0. The duel's
        // damage comes from rocketAttack, which StageDuel sets.
        own->data->attack = 0;
    }
    BattleTutorial::HideSticks();
    co_yield engine::WaitSeconds{kBattleTutorialAircraftsVyPcControlsSettle};
    // Done after the first settling wait and before the sticks are switched off, in the same order
    // as the touch lesson.
    if (ThrottleLevel* throttle = BattleTutorialFlights::Throttle()) throttle->ResetThrottle();
    BattleTutorial::SwitchSticks(false);
    co_yield engine::WaitSeconds{kBattleTutorialAircraftsVyPcControlsSettle};
    BattleTutorial::ShowGroups({&GUIControlSpriteGroups::primaryFireBtnSprites}, true);
    if (VehicleController* own = BattleState::MyVehicle()) own->PrimaryFireIsOn = true;
    if (BotDispatcher* bots = BotDispatcher::Instance()) (void)bots->CreateBotForCurrentProject();
    // Creation of the bot is only requested above, so this polls each frame until it and the
    // player's vehicle can both be found. It also guards the two dereferences that follow, as no
    // yield comes between.
    while (BattleTutorialAircrafts::GetFirstBot() == nullptr || BattleState::MyVehicle() == nullptr)
        co_yield engine::NextFrame{};
    VehicleController& own = *BattleState::MyVehicle();
    VehicleController& bot = *BattleTutorialAircrafts::GetFirstBot();
    // Puts the bot 200 ahead of the player and then the player 400 behind the bot.
    BattleTutorialAircraftsVY::StageFighterDuel(own, bot);
    while (BattleStatisticsManager::BattleStats()["Shoots_SACLOS"] < tutorial->GoalShoots()) co_yield engine::NextFrame{};
    // The shot goal is met at launch, so these five seconds let the missile fly before EndDuel
    // respawns the vehicles.
    co_yield engine::WaitSeconds{kBattleTutorialAircraftsVyPcAfterDuel};
    // Sends a surviving bot to a spawn point, whereas the touch lesson leaves it in place and only
    // turns it.
    BattleTutorialAircrafts::EndDuel();
    BattleTutorial::Report(BattleTutorial::BattleLessons::fire);
    co_yield HideTutorMessage();
    // Looked up afresh after the waits, so the saved attack goes to the vehicle the player has
    // now.
    if (VehicleController* after = BattleState::MyVehicle(); after != nullptr && after->data) after->data->attack = cannon;
    tutorial->SetIsNotFireLessonInAircrafts(true);
}

engine::Routine BattleTutorialAircraftsVY_PC::WarmTrapLesson() {
    // Shown before the tutorial's routine starts, so the keyboard buttons are already there when
    // it raises the missile alarm.
    ShowKeyboardConsumables(true);
    if (BattleTutorialAircraftsVY* tutorial = Fighter()) co_yield tutorial->WarmTrapLesson();
}

}  // namespace tutorials

using BattleTutorialAircraftsVY_PC = tutorials::BattleTutorialAircraftsVY_PC;
KR_COMPONENT(BattleTutorialAircraftsVY_PC, KR_BATTLE_TUTORIAL_PC_PART_FIELDS);
