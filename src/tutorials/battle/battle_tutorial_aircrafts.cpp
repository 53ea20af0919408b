/*
 * Runs the touch version of the aircraft missile lesson as a coroutine, and provides the static
 * duel helpers that other aircraft tutorials also call. The lesson takes the controls away, asks
 * for a bot, polls until both vehicles exist, places them on one line and waits for the
 * guided-missile shot count to reach its goal. The bot is looked up in the battle's shared vehicle
 * collection, so staging has to come after the bot has appeared there. Ending the duel then moves
 * the vehicles back to spawn points.
 */
#include "src/tutorials/battle/battle_tutorial_aircrafts.h"

#include "platform/engine/animation.h"
#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/engine/quaternion.h"
#include "platform/engine/transform.h"
#include "platform/ui/camera_anchor.h"
#include "platform/ui/text_mesh.h"
#include "src/battle/battle_statistics_manager.h"
#include "src/battle_state/battle_state.h"
#include "src/bots/bot_dispatcher.h"
#include "src/core/misc_tools.h"
#include "src/gui/widgets/sprite_from_res.h"
#include "src/hud/controls/gui_control_sprite_groups.h"
#include "src/hud/input/joystick_controller.h"
#include "src/hud/input/joystick_manager.h"
#include "src/tutorials/battle/battle_tutorial_pc_part.h"
#include "src/tutorials/battle/skip_lesson_button.h"
#include "src/vehicles/air_sea/flight_controller.h"
#include "src/vehicles/base/tank_data.h"
#include "src/vehicles/base/vehicle_controller.h"

namespace tutorials {

namespace {

constexpr std::int32_t kVoiceMissileTouch = 62;
constexpr float kAfterDuel = 3.0f;

// Gives zero for a vehicle that is not a FlightController, so a bot speed scaled from it becomes
// zero as well.
float MinSpeed(const VehicleController& vehicle) {
    const auto* flight = dynamic_cast<const FlightController*>(&vehicle);
    return flight != nullptr ? flight->minSpeed : 0.0f;
}

}  // namespace

VehicleController* BattleTutorialAircrafts::GetFirstBot() {
    for (const auto& [id, vehicle] : BattleState::allVehicles) {
        // With several bots the pick is the one iteration meets first, not the nearest; null
        // entries are skipped before IsBot is called.
        if (vehicle != nullptr && vehicle->IsBot()) return vehicle;
    }
    return nullptr;
}

engine::Transform* BattleTutorialAircrafts::GetFireLessonSpawnPoint() {
    engine::GameObject* points = engine::GameObject::Find("SpawnPoints_D");
    // A missing object and one without children both count as zero, so the random draw below is
    // not reached with an empty range.
    const int count = points != nullptr ? points->transform()->childCount() : 0;
    if (count == 0) {
        engine::Debug::LogWarning("BattleTutorial: no SpawnPoints_D for the fire lesson, a team spawn point instead");
        return nullptr;
    }
    return points->transform()->GetChild(MiscTools::random.Next(count));
}

// The bot is placed from the player's current position and heading, so a caller that wants the
// duel at a certain spot must move the player there first.
void BattleTutorialAircrafts::StageDuel(VehicleController& own, VehicleController& bot) {
    // Twice the bot's full armor: a bot with maxArmor 1500 sets rocketAttack to 3000.
    if (own.data && bot.data) own.data->rocketAttack = bot.data->maxArmor * 2;
    const engine::Transform& at = *own.transform();
    bot.MakeRespawn(at.position() + at.forward() * kDuelDistance, engine::Quaternion::LookRotation(at.forward()), true);
    // A player minimum of 100 gives the bot 107, so a player flying at its slowest does not catch
    // up with it.
    if (auto* flight = dynamic_cast<FlightController*>(&bot)) flight->minSpeed = MinSpeed(own) * kBotSpeedFactor;
}

void BattleTutorialAircrafts::EndDuel() {
    if (VehicleController* player = BattleState::MyVehicle()) player->MakeRespawn(true, true);
    // The armor test leaves a destroyed bot where it is, and the false keeps the damage a
    // surviving one has taken.
    if (VehicleController* first = GetFirstBot(); first != nullptr && first->data && first->data->armor > 0)
        first->MakeRespawn(false, true);
}

engine::Routine BattleTutorialAircrafts::FireLesson() {
    isNotFireLessonInAircrafts = false;
    SetCurrentBattleLesson(BattleLessons::fire);
    co_yield ShowTutorMessage(KeyFire(), kVoiceMissileTouch);
    // StageDuel raises rocketAttack, a separate field, so zeroing attack here does not weaken the
    // missile.
    if (VehicleController* own = BattleState::MyVehicle(); own != nullptr && own->data) own->data->attack = 0;
    HideSticks();
    co_yield engine::WaitSeconds{1.0f};
    ShowGroups({&GUIControlSpriteGroups::throttleLevelSprites, &GUIControlSpriteGroups::moveJoystickSprites}, false);
    SwitchSticks(false);
    SwitchThrottle(false);
    ShowGroups({&GUIControlSpriteGroups::primaryFireBtnSprites, &GUIControlSpriteGroups::gunSightCircleSprites}, true);
    if (VehicleController* own = BattleState::MyVehicle()) own->PrimaryFireIsOn = true;
    if (BotDispatcher* bots = BotDispatcher::Instance()) (void)bots->CreateBotForCurrentProject();
    co_yield engine::NextFrame{};
    while (GetFirstBot() == nullptr || BattleState::MyVehicle() == nullptr) co_yield engine::NextFrame{};
    // Both references are taken right after the loop has seen the two vehicles, with no suspension
    // before StageDuel uses them.
    VehicleController& own = *BattleState::MyVehicle();
    VehicleController& bot = *GetFirstBot();
    StageDuel(own, bot);
    const engine::Transform& behind = *bot.transform();
    // Read after StageDuel has moved the bot: a player at 0 puts the bot at 200, and 200 - 200
    // brings the player back to 0, now levelled along the bot's heading.
    own.MakeRespawn(behind.position() - behind.forward() * kDuelDistance,
                    engine::Quaternion::LookRotation(behind.forward()), true);
    while (BattleStatisticsManager::BattleStats()["Shoots_SACLOS"] < goalShoots) co_yield engine::NextFrame{};
    // The loop above ends on shots fired, not on a hit, so this pause gives the last missile three
    // seconds before EndDuel moves the vehicles.
    co_yield engine::WaitSeconds{kAfterDuel};
    ShowGroups({&GUIControlSpriteGroups::throttleLevelSprites, &GUIControlSpriteGroups::moveJoystickSprites}, true);
    SwitchSticks(true);
    SwitchThrottle(true);
    EndDuel();
    Report(BattleLessons::fire);
    co_yield HideTutorMessage();
    isNotFireLessonInAircrafts = true;
}

// The duel's bot is left out of the count: a goal of 3 passes 2.
engine::Routine BattleTutorialAircrafts::KillEnemiesLesson() { return KillEnemies(GoalBotKills() - 1, true); }

}  // namespace tutorials

using BattleTutorialAircrafts = tutorials::BattleTutorialAircrafts;
KR_COMPONENT(BattleTutorialAircrafts, KR_BATTLE_TUTORIAL_FLIGHTS_FIELDS);
