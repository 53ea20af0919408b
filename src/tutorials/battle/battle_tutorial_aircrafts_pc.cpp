/*
 * Runs the aircraft lessons for keyboard players by alternating its own coroutines with those of
 * the BattleTutorialAircrafts found behind battleTutorial. Flight keys and the missile duel are
 * taught here, while the greeting, bonus, kill and reminder steps are yielded to that tutorial.
 * The duel moves the player to a start point, requests a bot, stages both through the shared
 * static helpers and polls the shot statistics. If battleTutorial holds no tutorial of that type,
 * the sequence ends at once.
 */
#include "src/tutorials/battle/battle_tutorial_aircrafts_pc.h"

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
#include "src/tutorials/battle/battle_tutorial_aircrafts.h"
#include "src/tutorials/battle/skip_lesson_button.h"
#include "src/vehicles/base/tank_data.h"
#include "src/vehicles/base/vehicle_controller.h"

namespace tutorials {

namespace {

constexpr std::int32_t kVoiceMissileButtons = 63;
constexpr float kBattleTutorialAircraftsPcAfterDuel = 3.0f;

}  // namespace

void BattleTutorialAircrafts_PC::Start() {
    // The base class goes first, so the cast below sees battleTutorial as the base start-up leaves
    // it.
    BattleTutorialFlights_PC::Start();
    battleTutorialAircrafts = dynamic_cast<BattleTutorialAircrafts*>(battleTutorial.Get());
}

// Repeats the cast while the cached reference is empty, which covers a battleTutorial that is
// filled in after Start. The result is null for a tutorial of another type, so callers test it.
BattleTutorialAircrafts* BattleTutorialAircrafts_PC::Aircrafts() {
    if (!battleTutorialAircrafts) battleTutorialAircrafts = dynamic_cast<BattleTutorialAircrafts*>(battleTutorial.Get());
    return battleTutorialAircrafts.Get();
}

engine::Routine BattleTutorialAircrafts_PC::Lessons() {
    // Fetched once and kept as a raw pointer across all the yields below, so the tutorial must
    // outlive this routine.
    BattleTutorialAircrafts* tutorial = Aircrafts();
    if (tutorial == nullptr) co_return;
    co_yield tutorial->GreetingsCommander();
    co_yield MoveLesson();
    co_yield ThrottleKeysLesson("wsBtns", true);
    co_yield tutorial->PickUpBonusLesson();
    // Takes the place of the tutorial's own FireLesson, which would show the touch message and
    // hide the sticks.
    co_yield MissileLesson();
    co_yield tutorial->KillEnemiesLesson();
    co_yield tutorial->ShowReminder();
}

engine::Routine BattleTutorialAircrafts_PC::MoveLesson() { return TurnKeysLesson({}); }

engine::Routine BattleTutorialAircrafts_PC::MissileLesson() {
    BattleTutorialAircrafts* tutorial = Aircrafts();
    if (tutorial == nullptr) co_return;
    BattleTutorial::SetCurrentBattleLesson(BattleTutorial::BattleLessons::fire);
    co_yield tutorial->ShowTutorMessage(KeyFire(), kVoiceMissileButtons);
    SetBtnsSprite(sprAlt.Get(), "spaceBtn");
    // The player is moved before the bot is requested because StageDuel measures from the player's
    // pose; the start point chosen here therefore fixes where the whole duel takes place.
    if (VehicleController* own = BattleState::MyVehicle()) {
        if (own->data) own->data->attack = 0;
        // Without the map's start points a team spawn point (the search logs it).
        if (const engine::Transform* start = BattleTutorialAircrafts::GetFireLessonSpawnPoint())
            own->MakeRespawn(start->position(), start->rotation(), true);
        else
            own->MakeRespawn(true, false);
    }
    co_yield engine::NextFrame{};
    BattleTutorial::ShowGroups({&GUIControlSpriteGroups::throttleLevelSprites}, false);
    BattleTutorial::SwitchSticks(false);
    BattleTutorialFlights::SwitchThrottle(false);
    BattleTutorial::ShowGroups({&GUIControlSpriteGroups::primaryFireBtnSprites, &GUIControlSpriteGroups::gunSightCircleSprites},
                               true);
    // The vehicle is looked up again because the frame yielded above may have changed which
    // vehicle is the player's.
    if (VehicleController* own = BattleState::MyVehicle()) own->PrimaryFireIsOn = true;
    if (BotDispatcher* bots = BotDispatcher::Instance()) (void)bots->CreateBotForCurrentProject();
    co_yield engine::NextFrame{};
    // Creating the bot does not mean it is in the vehicle collection yet, so this polls once a
    // frame, with no time limit, until both lookups succeed.
    while (BattleTutorialAircrafts::GetFirstBot() == nullptr || BattleState::MyVehicle() == nullptr)
        co_yield engine::NextFrame{};
    // No yield lies between the loop's last test and these two dereferences, so both pointers are
    // still non-null. The player keeps its start point and the bot appears 200 ahead of it.
    BattleTutorialAircrafts::StageDuel(*BattleState::MyVehicle(), *BattleTutorialAircrafts::GetFirstBot());
    while (BattleStatisticsManager::BattleStats()["Shoots_SACLOS"] < tutorial->GoalShoots()) co_yield engine::NextFrame{};
    // Leaves the last missile time to arrive, since the loop above counts launches and not hits.
    co_yield engine::WaitSeconds{kBattleTutorialAircraftsPcAfterDuel};
    BattleTutorial::SwitchSticks(true);
    BattleTutorialFlights::SwitchThrottle(true);
    // Comes after the pause because it respawns the player, and the bot too if it is alive, which
    // would cut the missile's flight short.
    BattleTutorialAircrafts::EndDuel();
    BattleTutorial::Report(BattleTutorial::BattleLessons::fire);
    co_yield HideTutorMessage();
}

}  // namespace tutorials

using BattleTutorialAircrafts_PC = tutorials::BattleTutorialAircrafts_PC;
KR_COMPONENT(BattleTutorialAircrafts_PC, KR_BATTLE_TUTORIAL_PC_PART_FIELDS);
