/*
 * Runs the fighter's touch lessons as one chain of coroutines, in which each lesson sets up its
 * own scene around the player's aircraft. The lessons respawn vehicles on a common line, switch
 * control groups on and off, point an arrow at the control being taught and wait for progress
 * frame by frame. They share state through the HUD singletons, the player's vehicle data and the
 * isNotFireLessonInAircrafts flag. Order matters, because the missile lesson leaves the sticks and
 * throttle off and the warm-trap lesson turns them back on.
 */
#include "src/tutorials/battle/battle_tutorial_aircrafts_vy.h"

#include "platform/engine/animation.h"
#include "platform/engine/component_registry.h"
#include "platform/engine/game_object.h"
#include "platform/engine/quaternion.h"
#include "platform/engine/transform.h"
#include "platform/ui/camera_anchor.h"
#include "platform/ui/text_mesh.h"
#include "src/battle/battle_statistics_manager.h"
#include "src/battle_state/battle_state.h"
#include "src/bots/bot_dispatcher.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/data/game_data.h"
#include "src/data/records/non_consumable_info.h"
#include "src/gui/widgets/sprite_from_res.h"
#include "src/hud/controls/throttle_level.h"
#include "src/hud/input/joystick_controller.h"
#include "src/hud/input/joystick_manager.h"
#include "src/tutorials/battle/battle_tutorial_aircrafts.h"
#include "src/tutorials/battle/battle_tutorial_arrow_controller.h"
#include "src/tutorials/battle/battle_tutorial_pc_part.h"
#include "src/tutorials/battle/skip_lesson_button.h"
#include "src/vehicles/air_sea/flight_controller.h"
#include "src/vehicles/base/tank_data.h"
#include "src/vehicles/base/vehicle_controller.h"
#include "src/weapons/bonus_item.h"

namespace tutorials {

namespace {

constexpr std::int32_t kBattleTutorialAircraftsVyNoVoice = -1;
constexpr std::int32_t kVoiceFlightMoveJoystick = 56;
constexpr std::int32_t kVoiceThrottleTouch = 60;
constexpr std::int32_t kBattleTutorialAircraftsVyVoiceMissileTouch = 62;
constexpr float kControlsSettle = 0.5f;
constexpr float kBattleTutorialAircraftsVyAfterDuel = 3.0f;
constexpr float kFlareShown = 3.0f;
// Twice the 200 at which StageDuel places the bot; StageFighterDuel negates it to mean behind.
constexpr float kDuelBehind = 400.0f;

// Takes a member pointer so that callers can name a group without holding the HUD instance;
// without an instance the call does nothing.
void ShowObjects(GUIControlSpriteGroups::Objects GUIControlSpriteGroups::*member, bool shown) {
    if (GUIControlSpriteGroups* groups = GUIControlSpriteGroups::Instance())
        GUIControlSpriteGroups::SetActiveSpriteGroups(groups->*member, shown);
}

// The anchor is a getter called on the live controller, so callers need no instance of their own.
// Without a controller no arrow is shown and the lesson carries on.
void Point(engine::GameObject* (BattleTutorialArrowController::*anchor)() const) {
    if (BattleTutorialArrowController* pointer = BattleTutorialArrowController::Instance())
        pointer->SetActiveArrow((pointer->*anchor)(), true);
}

void HidePointer() {
    if (BattleTutorialArrowController* pointer = BattleTutorialArrowController::Instance())
        pointer->SetActiveArrow(nullptr, false);
}

void MissileAlarm(bool on) {
    // The payload is a local passed by address, so it is valid only during this call and a handler
    // must not keep the pointer.
    EventInfo_IB alarm(BattleState::MyPlayerId(), on);
    Dispatcher::SendLocalEvent(EventId::SACLOSLaunched, &alarm);
}

// The sign of offset picks the side: positive is ahead of along, negative behind it. With along at
// 1000 and an offset of -666 the vehicle starts at 334, facing along's way.
void RespawnFacing(VehicleController& vehicle, const engine::Transform& along, float offset, bool restoreLife) {
    vehicle.MakeRespawn(along.position() + along.forward() * offset, engine::Quaternion::LookRotation(along.forward()),
                        restoreLife);
}

}  // namespace

// In the look point's local space, because WarmTrapLesson blends it with localPosition.
const engine::Vector3 BattleTutorialAircraftsVY::kSwingEnd{-195.0f, -99.0f, -258.0f};

float BattleTutorialAircraftsVY::CaptureTime() {
    const std::shared_ptr<NonConsumableInfo> record = GameData::Find(GameData::nonConsumableInfos, kMissileRecord);
    // Without the missile's record the lesson still gets a usable wait, the default of 4 seconds.
    return record != nullptr ? record->captureTime : kDefaultCaptureTime;
}

void BattleTutorialAircraftsVY::StageFighterDuel(VehicleController& own, VehicleController& bot) {
    // StageDuel must run first, as the next line measures from the bot's new place: a player at 0
    // puts the bot at 200, and 200 - 400 then moves the player to -200.
    BattleTutorialAircrafts::StageDuel(own, bot);
    RespawnFacing(own, *bot.transform(), -kDuelBehind, true);
}

// FireLesson must be followed by WarmTrapLesson: the first switches off the sticks and throttle
// and hides their sprites, and the second restores them at its end, in time for the kill lesson.
engine::Routine BattleTutorialAircraftsVY::Lessons() {
    co_yield GreetingsCommanderVY();
    co_yield MoveLesson();
    co_yield ThrottleLesson();
    co_yield PickUpBonusLessonVY();
    co_yield FireLesson();
    co_yield WarmTrapLesson();
    co_yield KillEnemiesLesson();
    co_yield ShowReminder();
}

engine::Routine BattleTutorialAircraftsVY::GreetingsCommanderVY() {
    if (JoystickManager* sticks = JoystickManager::Instance()) {
        for (std::size_t i = 0; i < sticks->joysticks.size(); ++i) {
            // The lessons keep the sticks in a fixed place; Stick may give null for an index,
            // hence the test.
            if (JoystickController* stick = sticks->Stick(i)) stick->isFloatingJoystick = false;
        }
    }
    co_yield HideTutorMessage();
    ShowObjects(&GUIControlSpriteGroups::turnBackButton, false);
    // These buttons stay hidden until WarmTrapLesson shows them again.
    ShowObjects(&GUIControlSpriteGroups::consumableButtonsForTouchInterface, false);
    if (mainCharacterTexture) mainCharacterTexture->gameObject()->SetActive(true);
    co_yield GreetingsCommander();
}

engine::Routine BattleTutorialAircraftsVY::MoveLesson() {
    SetCurrentBattleLesson(BattleLessons::move);
    // The throttle is off while the move stick is taught; ThrottleLesson turns it on.
    SwitchThrottle(false);
    co_yield ShowTutorMessage(KeyMove(), kVoiceFlightMoveJoystick);
    TeachMoveStick();
    Point(&BattleTutorialArrowController::MoveLessonPoitnerWrapper);
    co_yield CheckIfMoveLessonIsDone();
    co_yield HideTutorMessage();
    HidePointer();
}

engine::Routine BattleTutorialAircraftsVY::ThrottleLesson() {
    SetCurrentBattleLesson(BattleLessons::throttle);
    SwitchThrottle(true);
    co_yield ShowTutorMessage(KeyThrottle(), kVoiceThrottleTouch);
    ShowAndBlink(&GUIControlSpriteGroups::throttleLevelSprites);
    Point(&BattleTutorialArrowController::ThrottleLessonWrapper);
    co_yield CheckIfThrottleLessonIsDone();
    HidePointer();
    co_yield HideTutorMessage();
}

engine::Routine BattleTutorialAircraftsVY::PickUpBonusLessonVY() {
    isNotFireLessonInAircrafts = false;
    // The search runs as a routine of its own and this one waits until closestBonus is set. There
    // is no time limit, so the lesson stays here for as long as no bonus is found.
    bonusFindingRoutine = StartRoutine(GetClosestBonus());
    while (!closestBonus) co_yield engine::NextFrame{};
    // Straight at the bonus from a run-up behind it.
    if (VehicleController* own = BattleState::MyVehicle()) RespawnFacing(*own, *closestBonus->transform(), -kBonusRunUp, true);
    // Ends the search started above, so that it does not run on beside the base bonus lesson.
    StopRoutine(bonusFindingRoutine);
    co_yield PickUpBonusLesson();
    isNotFireLessonInAircrafts = true;
}

engine::Routine BattleTutorialAircraftsVY::FireLesson() {
    SwitchThrottle(false);
    ShowGroups({&GUIControlSpriteGroups::throttleLevelSprites}, false);
    if (VehicleController* own = BattleState::MyVehicle(); own != nullptr && own->data) own->data->speed = kDuelSpeed;
    isNotFireLessonInAircrafts = false;
    SetCurrentBattleLesson(BattleLessons::fire);
    VehicleController* own = BattleState::MyVehicle();
    // Attack has to be read before the next line zeroes it; the value lives in the coroutine until
    // the end of the lesson, where it is written back.
    const std::int32_t cannon = own != nullptr && own->data ? own->data->attack : 0;
    if (own != nullptr && own->data) own->data->attack = 0;
    HideSticks();
    co_yield engine::WaitSeconds{kControlsSettle};
    // The throttle is reset between two half-second waits, after the sticks are hidden and before
    // they are switched off.
    if (ThrottleLevel* throttle = Throttle()) throttle->ResetThrottle();
    ShowGroups({&GUIControlSpriteGroups::moveJoystickSprites}, false);
    SwitchSticks(false);
    co_yield engine::WaitSeconds{kControlsSettle};
    co_yield ShowTutorMessage(KeyFire(), kBattleTutorialAircraftsVyVoiceMissileTouch);
    ShowGroups({&GUIControlSpriteGroups::primaryFireBtnSprites}, true);
    if (VehicleController* player = BattleState::MyVehicle()) player->PrimaryFireIsOn = true;
    if (BotDispatcher* bots = BotDispatcher::Instance()) (void)bots->CreateBotForCurrentProject();
    co_yield engine::NextFrame{};
    // The bot may take more than the one frame above to appear, so this keeps polling until both
    // vehicles can be dereferenced.
    while (BattleTutorialAircrafts::GetFirstBot() == nullptr || BattleState::MyVehicle() == nullptr)
        co_yield engine::NextFrame{};
    VehicleController& player = *BattleState::MyVehicle();
    VehicleController& bot = *BattleTutorialAircrafts::GetFirstBot();
    StageFighterDuel(player, bot);
    // The arrow to the fire button is held back for the capture time. A missile launched during
    // this wait still counts, as the loop below reads a running total.
    co_yield engine::WaitSeconds{CaptureTime()};
    Point(&BattleTutorialArrowController::FireLessonWrapper);
    while (BattleStatisticsManager::BattleStats()["Shoots_SACLOS"] < goalShoots) co_yield engine::NextFrame{};
    HidePointer();
    co_yield engine::WaitSeconds{kBattleTutorialAircraftsVyAfterDuel};
    if (VehicleController* again = BattleState::MyVehicle()) {
        // The player goes first because the bot takes its new heading from the player's transform.
        // Unlike in EndDuel, the bot stays at its own position and is only turned, keeping the
        // life it has left.
        again->MakeRespawn(true, true);
        if (VehicleController* first = BattleTutorialAircrafts::GetFirstBot()) {
            first->MakeRespawn(first->transform()->position(), engine::Quaternion::LookRotation(again->transform()->forward()),
                               false);
            // Replaces the minimum that StageDuel derived from the player's speed.
            if (auto* flight = dynamic_cast<FlightController*>(first)) flight->minSpeed = kBotMinSpeed;
        }
    }
    Report(BattleLessons::fire);
    co_yield HideTutorMessage();
    // The vehicle is looked up again because many frames have passed since the cannon's value was
    // saved.
    if (VehicleController* after = BattleState::MyVehicle(); after != nullptr && after->data) after->data->attack = cannon;
    isNotFireLessonInAircrafts = true;
}

engine::Routine BattleTutorialAircraftsVY::WarmTrapLesson() {
    isNotFireLessonInAircrafts = false;
    ShowGroups({&GUIControlSpriteGroups::gunSightCircleSprites}, false);
    SetCurrentBattleLesson(BattleLessons::warmTrap);
    VehicleController* own = BattleState::MyVehicle();
    // Held as a Ref and tested at each step, since the transform is used over hundreds of frames.
    // Without a look point the loops still count their frames, so the lesson's timing does not
    // change.
    engine::Ref<engine::Transform> look = own != nullptr ? own->LookPoint() : nullptr;
    const engine::Vector3 start = look ? look->localPosition() : engine::Vector3::zero();
    // Counted in frames, so each way takes exactly `kSwingFrames`.
    int frame = 0;
    while (frame < kSwingFrames) {
        ++frame;
        // The counter is raised before use, so the blend runs from 1/200 to 200/200: frame 100 is
        // halfway and frame 200 lands on kSwingEnd.
        if (look) look->SetLocalPosition(engine::Vector3::Lerp(start, kSwingEnd, static_cast<float>(frame) / kSwingFrames));
        co_yield engine::NextFrame{};
    }
    co_yield ShowTutorMessage(KeyWarmTrap(), kBattleTutorialAircraftsVyNoVoice);
    ShowObjects(&GUIControlSpriteGroups::consumableButtonsForTouchInterface, true);
    // Raises the warning through an event alone, with no missile fired here; the matching false
    // further down has to be sent to end it.
    MissileAlarm(true);
    Point(&BattleTutorialArrowController::WarmTrapLessonWrapper);
    co_yield engine::WaitSeconds{kFlareShown};
    // The lesson uses the flares itself after three seconds, so it moves on whether or not the
    // player presses the button.
    if (VehicleController* player = BattleState::MyVehicle()) (void)player->UseConsumable(kFlares);
    co_yield engine::WaitSeconds{kFlareShown};
    HidePointer();
    MissileAlarm(false);
    // Starts from the 200 the first loop left in frame and counts down to 0, retracing the same
    // path.
    while (frame > 0) {
        --frame;
        if (look) look->SetLocalPosition(engine::Vector3::Lerp(start, kSwingEnd, static_cast<float>(frame) / kSwingFrames));
        co_yield engine::NextFrame{};
    }
    // Writes the saved position itself, so the camera ends exactly where it began.
    if (look) look->SetLocalPosition(start);
    ShowGroups({&GUIControlSpriteGroups::throttleLevelSprites, &GUIControlSpriteGroups::moveJoystickSprites,
                &GUIControlSpriteGroups::gunSightCircleSprites},
               true);
    // Undoes the switching off done in the missile lesson that ran before this one.
    SwitchSticks(true);
    SwitchThrottle(true);
    isNotFireLessonInAircrafts = true;
}

// A fixed count, where BattleTutorialAircrafts derives its own from GoalBotKills.
engine::Routine BattleTutorialAircraftsVY::KillEnemiesLesson() { return KillEnemies(2, false); }

void BattleTutorialAircraftsVY::LineUpBots() {
    VehicleController* own = BattleState::MyVehicle();
    if (own == nullptr) return;
    float ahead = kBotLineSpacing;
    // Places the bots in iteration order at 100, 200, 300 and so on ahead of the player. The
    // distance grows only after a bot has been placed, so skipped vehicles leave no gap in the
    // line.
    for (const auto& [id, vehicle] : BattleState::allVehicles) {
        auto* bot = dynamic_cast<FlightController*>(vehicle);
        // The cast of a null vehicle is itself null, so testing after the cast is fine; bots that
        // are not FlightControllers are skipped because the speed setters below need that type.
        if (vehicle == nullptr || !vehicle->IsBot() || bot == nullptr) continue;
        RespawnFacing(*bot, *own->transform(), ahead, true);
        bot->minSpeed = kBotMinSpeed;
        bot->SetMaxSpeedPure(kBotMaxSpeed);
        ahead += kBotLineSpacing;
    }
}

}  // namespace tutorials

using BattleTutorialAircraftsVY = tutorials::BattleTutorialAircraftsVY;
KR_COMPONENT(BattleTutorialAircraftsVY, KR_BATTLE_TUTORIAL_FLIGHTS_FIELDS);
