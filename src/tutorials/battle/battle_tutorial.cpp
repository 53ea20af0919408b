/*
 * `Awake` hooks up the events, and `Init` starts `Tutorial` once the interface exists; that runs
 * one list of lessons, records completion and ends the battle. A typical lesson announces itself,
 * shows its message, enables what it teaches, waits, reports and hides the message. Event handlers
 * set flags such as `bonusLessonIsDone` and `allBotsDead`, search routines refresh the arrow's
 * targets, and the waiting routine polls both. Lesson routines run on this component or on the
 * keyboard part, and `StopLessons` stops both, so a lesson can be cut off at any yield.
 */
#include "src/tutorials/battle/battle_tutorial.h"

#include <limits>

#include "platform/engine/animation.h"
#include "platform/engine/quaternion.h"
#include "platform/engine/transform.h"
#include "platform/ui/base_sprite.h"
#include "platform/ui/camera_anchor.h"
#include "platform/ui/text_mesh.h"
#include "platform/ui/ui_item.h"
#include "platform/ui/up_down_button.h"
#include "src/battle/battle_controller.h"
#include "src/battle/battle_statistics_manager.h"
#include "src/battle_state/battle_state.h"
#include "src/bots/bot_dispatcher.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/core/misc_tools.h"
#include "src/data/game_data.h"
#include "src/data/profile_info.h"
#include "src/data/tutorials.h"
#include "src/fx/cameras/battle_camera.h"
#include "src/gui/widgets/sprite_from_res.h"
#include "src/hangar/hangar_controller.h"
#include "src/hud/controls/gui_control_sprite_groups.h"
#include "src/hud/input/joystick_controller.h"
#include "src/hud/input/joystick_manager.h"
#include "src/hud/shell/battle_gui.h"
#include "src/startup/localizer.h"
#include "src/tutorials/battle/battle_tutorial_pc_part.h"
#include "src/tutorials/battle/skip_lesson_button.h"
#include "src/tutorials/battle/vehicle_odometer.h"
#include "src/vehicles/base/vehicle_controller.h"
#include "src/weapons/bonus_dispatcher.h"
#include "src/weapons/bonus_item.h"

namespace tutorials {

namespace {

BattleTutorial* g_battleTutorial = nullptr;

constexpr float kGreetingsSeconds = 4.0f;
constexpr float kReminderSeconds = 10.0f;
constexpr float kArrowTurnFactor = 0.1f;
constexpr std::int32_t kNoVoice = -1;
constexpr std::int32_t kVoiceGreetings = 15;
constexpr std::int32_t kVoiceBonus = 20;
constexpr std::int32_t kVoiceFireJoystick = 21;
constexpr std::int32_t kVoiceKillEnemies = 25;
constexpr std::int32_t kVoiceTankMoveJoystick = 54;

VehicleController* Own() { return BattleState::MyVehicle(); }

// Takes a pointer to member, so callers can name a sprite group before the groups object exists;
// the result is null while there is none, and callers must check it.
GUIControlSpriteGroups::Sprites* Group(GUIControlSpriteGroups::Sprites GUIControlSpriteGroups::*member) {
    GUIControlSpriteGroups* groups = GUIControlSpriteGroups::Instance();
    return groups != nullptr ? &(groups->*member) : nullptr;
}

void ShowGroup(GUIControlSpriteGroups::Sprites GUIControlSpriteGroups::*member, bool shown) {
    if (const auto* group = Group(member)) GUIControlSpriteGroups::SetActiveSpriteGroups(*group, shown);
}

}  // namespace

BattleTutorial* BattleTutorial::Instance() { return g_battleTutorial; }

BattleTutorial::BattleLessons BattleTutorial::CurrentBattleLesson() { return s_currentBattleLesson; }

void BattleTutorial::SetCurrentBattleLesson(BattleLessons lesson) {
    // Stored before the event goes out, so a handler that asks `CurrentBattleLesson` already sees
    // the new lesson. The payload lives on this stack frame, and handlers must not keep its
    // address.
    s_currentBattleLesson = lesson;
    EventInfo_I started(static_cast<std::int32_t>(lesson));
    Dispatcher::SendLocalEvent(EventId::BattleLessonStarted, &started);
}

bool BattleTutorial::IsCompleted() {
    // Uses `find` rather than `[]`, so asking does not add an entry; a missing entry counts as not
    // completed.
    const auto entry = ProfileInfo::accomplishedTutorials.find(Tutorials::battleTutorial);
    return entry != ProfileInfo::accomplishedTutorials.end() && entry->second;
}

engine::Animation* BattleTutorial::Emersion() const { return emersion.Get(); }

ui::TextMesh* BattleTutorial::LblTutorMessage() const { return lblTutorMessage.Get(); }

std::int32_t BattleTutorial::GoalBotKills() const {
    return GameData::IsGame(Game::Lokmara | Game::Ugrastan) ? 2 : goalBotKills;
}

// The offset is in the camera's space, since `SetUpArrow` applies it as a local position under the
// camera: {0, 3, 9} is 3 along its y axis and 9 along its z axis. The first matching title wins,
// and the last line serves the titles not named.
engine::Vector3 BattleTutorial::ArrowPosition() {
    if (GameData::IsGame(Game::Lokmara | Game::Ugrastan)) return {0.0f, 3.0f, 9.0f};
    if (GameData::IsGame(Game::Quibbit)) return {0.0f, 2.75f, 9.0f};
    if (GameData::IsGame(Game::Corvell)) return {0.0f, 2.85f, 10.0f};
    if (GameData::IsGame(Game::Vyndral | Game::Yorvath)) return {0.0f, 3.0f, 9.0f};
    if (GameData::IsGame(Game::Gorvint)) return {0.0f, 2.85f, 10.0f};
    return {0.0f, 3.5f, 9.0f};
}

void BattleTutorial::Report(BattleLessons lesson) {
    EventInfo_I done(static_cast<std::int32_t>(lesson));
    Dispatcher::SendLocalEvent(EventId::BattleLessonAccomplished, &done);
}

void BattleTutorial::RequireVoice(std::int32_t voiceKey) {
    EventInfo_I voice(voiceKey);
    Dispatcher::SendLocalEvent(EventId::VoiceRequired, &voice);
}

void BattleTutorial::SetSpritesAlpha(const Sprites& sprites, float alpha) {
    for (const engine::Ref<ui::BaseSprite>& sprite : sprites) {
        if (!sprite) continue;
        // Only alpha changes; the sprite's tint is read back and kept. Stop the blinking routines
        // before calling this, or one still running could overwrite the value.
        engine::Color color = sprite->color();
        color.a = alpha;
        sprite->SetColor(color);
    }
}

void BattleTutorial::Awake() {
    g_battleTutorial = this;
    Dispatcher::Subscribe(EventId::BattleEnd, {this, &BattleTutorial::OnBattleEnd}, Dispatcher::NORMAL_PRIORITY);
    Dispatcher::Subscribe(EventId::TankKilled, {this, &BattleTutorial::CountBotKills}, Dispatcher::NORMAL_PRIORITY);
    Dispatcher::Subscribe(EventId::OnStatTableChangeVisibility, {this, &BattleTutorial::OnStatTableChangeVisibility},
                          Dispatcher::NORMAL_PRIORITY);
    Dispatcher::Subscribe(EventId::OnExitToHangar, {this, &BattleTutorial::Complete}, Dispatcher::NORMAL_PRIORITY);
    BindSkip(true);
    SetupCharacterTexture();
    // The interface may already be up, in which case waiting for its event could leave the lessons
    // unstarted, so `Init` is called directly. `initSubscribed` records which way was taken.
    if (BattleGUI::IsInitialized()) {
        Init(EventId::BattleGUIIntialized, nullptr);
    } else {
        Dispatcher::Subscribe(EventId::BattleGUIIntialized, {this, &BattleTutorial::Init}, 4);
        initSubscribed = true;
    }
}

void BattleTutorial::OnDestroy() {
    if (initSubscribed) Dispatcher::Unsubscribe(EventId::BattleGUIIntialized, {this, &BattleTutorial::Init});
    Dispatcher::Unsubscribe(EventId::BattleEnd, {this, &BattleTutorial::OnBattleEnd});
    // `ItemTaken` is subscribed only inside the bonus lesson, whose own unsubscribe is not reached
    // when a skip or the battle's end stops the routine, so it is removed here as well.
    Dispatcher::Unsubscribe(EventId::ItemTaken, {this, &BattleTutorial::OnPickUpBonus});
    Dispatcher::Unsubscribe(EventId::TankKilled, {this, &BattleTutorial::CountBotKills});
    Dispatcher::Unsubscribe(EventId::OnStatTableChangeVisibility, {this, &BattleTutorial::OnStatTableChangeVisibility});
    Dispatcher::Unsubscribe(EventId::OnExitToHangar, {this, &BattleTutorial::Complete});
    BindSkip(false);
    // Cleared only if it still points here, so the late destruction of an old instance does not
    // wipe out a newer one.
    if (g_battleTutorial == this) g_battleTutorial = nullptr;
}

void BattleTutorial::BindSkip(bool bind) {
    if (!skipLessonButton || !skipLessonButton->btnSkipLesson) return;
    ui::UIItem* item = skipLessonButton->btnSkipLesson->uiItem.Get();
    // Falls back to the component on the button's own object when the button's reference is unset.
    // Binding and unbinding share this lookup, so the handler is taken off the item it was added
    // to.
    if (item == nullptr) item = skipLessonButton->btnSkipLesson->gameObject()->GetComponent<ui::UIItem>();
    if (item == nullptr) return;
    if (bind) item->OnClickUIItem += {this, &BattleTutorial::Skip};
    else item->OnClickUIItem -= {this, &BattleTutorial::Skip};
}

void BattleTutorial::Init(EventId, EventInfo*) {
    // The event is needed once; dropping the subscription here keeps a repeated notice from
    // starting a second `Tutorial` beside the first.
    if (initSubscribed) {
        Dispatcher::Unsubscribe(EventId::BattleGUIIntialized, {this, &BattleTutorial::Init});
        initSubscribed = false;
    }
    SetCameraToAnchors();
    GUIControlSpriteGroups::SetActiveSpriteGroups(GUIControlSpriteGroups::Everything(), false);
    SetActiveControls(false);
    // Written as false at the start, so `IsCompleted` stays false for a battle abandoned midway
    // until `Complete` sets it.
    ProfileInfo::accomplishedTutorials[Tutorials::battleTutorial] = false;
    StartRoutine(Tutorial());
}

engine::Routine BattleTutorial::Tutorial() {
    // Touch lessons also serve as the fallback when the template has no keyboard part, so the
    // tutorial has content on either platform.
    if (BattleGUI::IsTargetPlatformForShowingJoysticks() || !battleTutorial_PC_Part) {
        co_yield Lessons();
    } else {
        co_yield battleTutorial_PC_Part->Lessons();
    }
    // Completion is recorded before the battle is ended: a `BattleEnd` event makes `StopLessons`
    // stop this very routine, so a step placed after `EndBattle` might not run.
    Complete(EventId::OnExitToHangar, nullptr);
    BattleController::EndBattle(BattleController::EndBattleCause::FinishedTutorial);
}

void BattleTutorial::SwitchSticks(bool on) {
    if (JoystickManager* sticks = JoystickManager::Instance()) {
        for (std::size_t i = 0; i < sticks->joysticks.size(); ++i) {
            if (JoystickController* stick = sticks->Stick(i)) stick->SetOn(on);
        }
    }
}

void BattleTutorial::HideSticks() {
    if (JoystickManager* sticks = JoystickManager::Instance()) {
        for (std::size_t i = 0; i < sticks->joysticks.size(); ++i) {
            if (JoystickController* stick = sticks->Stick(i)) stick->SetVisible(false);
        }
    }
}

void BattleTutorial::ShowGroups(std::initializer_list<Sprites GUIControlSpriteGroups::*> groups, bool shown) {
    for (const auto group : groups) ShowGroup(group, shown);
}

// Covers the up-down stick sprites, the sticks themselves and primary fire. `Init` turns them off
// here, and the lessons then enable one control at a time, so a new lesson must switch on what it
// teaches.
void BattleTutorial::SetActiveControls(bool activate) {
    ShowGroup(&GUIControlSpriteGroups::upDownJoystickSprites, activate);
    SwitchSticks(activate);
    if (VehicleController* own = Own()) own->PrimaryFireIsOn = activate;
}

void BattleTutorial::SetupCharacterTexture() {
    if (mainCharacterTexture) mainCharacterTexture->SetupCharacterTexture(true);
}

void BattleTutorial::SetCameraToAnchors() {
    ui::UICamera* camera = GameData::CurSceneSpriteGuiCamera();
    // The anchors are given the scene's interface camera at run time, as the template cannot know
    // which scene it will be placed in.
    for (const engine::Ref<ui::CameraAnchor>& anchor : anchors) {
        if (anchor) anchor->SetAnchorCamera(camera);
    }
}

// ---- the tutor's message ----

void BattleTutorial::SetAnimationDirection(AnimDirections direction) {
    if (!emersion || emersion->states().empty()) return;
    engine::AnimationState& state = *emersion->states().front();
    // One clip serves both directions. Reversed play needs the time set to the end as well as the
    // speed to -1: a 0.5 s clip starts at 0.5 and runs back to 0, whereas from time 0 it would
    // have nothing left to play.
    const bool straight = direction == AnimDirections::straight;
    state.SetSpeed(straight ? 1.0f : -1.0f);
    state.SetTime(straight ? 0.0f : state.length());
}

float BattleTutorial::EmersionLength() const {
    if (!emersion || emersion->states().empty()) return 0.0f;
    return emersion->states().front()->length();
}

void BattleTutorial::SetTutorialMessage(const std::string& textKey, std::int32_t voiceKey) {
    // `Skipping` reads this flag to decide whether the panel has to slide out before the battle
    // ends.
    tutorMessageVisible = true;
    if (lblTutorMessage) lblTutorMessage->SetText(Localizer::GetText(textKey));
    SetAnimationDirection(AnimDirections::straight);
    if (emersion) emersion->Play();
    RequireVoice(voiceKey);
}

engine::Routine BattleTutorial::ShowTutorMessage(std::string textKey, std::int32_t voiceKey) {
    // The pause comes before the message, so it separates this lesson from the previous one. The
    // routine ends as soon as the slide starts and does not wait for the panel to arrive.
    co_yield engine::WaitSeconds{delayBetweenLessons};
    SetTutorialMessage(textKey, voiceKey);
}

engine::Routine BattleTutorial::HideTutorMessage() {
    // Cleared before the slide, so a skip pressed while the panel is already leaving does not play
    // the slide a second time.
    tutorMessageVisible = false;
    SetAnimationDirection(AnimDirections::reversed);
    if (emersion) emersion->Play();
    co_yield engine::WaitSeconds{EmersionLength()};
}

// ---- blinking ----

void BattleTutorial::InitBlinkingRoutines(const Sprites& sprites, BlinkingMode mode) {
    // Drops the old handles without stopping their routines, so call `StopBlinkingRoutines` before
    // starting another set; otherwise the earlier routines can no longer be stopped through this
    // list.
    blinkingRoutines.clear();
    for (const engine::Ref<ui::BaseSprite>& sprite : sprites) {
        if (!sprite) continue;
        blinkingRoutines.push_back(StartRoutine(mode == BlinkingMode::hard
                                                    ? MiscTools::BlinkingRoutine(sprite.Get(), BLINKING_INTERVAL)
                                                    : MiscTools::FadingRoutine(sprite.Get(), FADING_INTERVAL, 0.0f)));
    }
}

void BattleTutorial::StopBlinkingRoutines() {
    for (const engine::RoutineHandle& routine : blinkingRoutines) StopRoutine(routine);
}

// ---- the pointer arrow ----

void BattleTutorial::ShowArrow(bool shown) {
    if (arrow && arrow->gameObject()->activeSelf() != shown) arrow->gameObject()->SetActive(shown);
}

void BattleTutorial::SetUpArrow() {
    BattleCamera* camera = BattleCamera::Instance();
    if (!arrow || camera == nullptr) return;
    // Parented first, because the local position and rotation set next are relative to the parent.
    // As the camera's child the arrow keeps its place in the view while the camera moves.
    arrow->SetParent(camera->transform(), true);
    arrow->SetLocalPosition(ArrowPosition());
    arrow->SetLocalRotation(engine::Quaternion::identity());
}

void BattleTutorial::TurnArrow(const engine::Transform& target) {
    if (!arrow) return;
    const engine::Vector3 direction = (target.position() - arrow->position()).normalized();
    // An arrow exactly at the target has no direction to look in, so it keeps its present
    // rotation.
    if (direction == engine::Vector3::zero()) return;
    // Each call covers a tenth of the remaining turn, so the arrow eases in: after 10 steps about
    // 0.9^10, or 35%, of the turn is left. The speed thus depends on the call rate, which
    // `SteerArrow` holds to the fixed step.
    arrow->SetRotation(engine::Quaternion::Lerp(arrow->rotation(), engine::Quaternion::LookRotation(direction),
                                                kArrowTurnFactor));
}

template <class Done, class Target>
engine::Routine BattleTutorial::SteerArrow(Done done, Target target) {
    // `done` is tested before each step, so a goal reached beforehand ends the loop without
    // showing the arrow. The target is asked for anew each time, since the searches may change or
    // clear it between steps.
    while (!done()) {
        const engine::Transform* aim = target();
        if (aim == nullptr) {
            ShowArrow(false);
        } else {
            ShowArrow(true);
            TurnArrow(*aim);
        }
        co_yield engine::FixedStep{};
    }
    ShowArrow(false);
}

// ---- searches ----

engine::Routine BattleTutorial::GetClosestBonus() {
    while (true) {
        const BonusDispatcher* bonuses = BonusDispatcher::Instance();
        const VehicleController* own = Own();
        if (bonuses != nullptr) {
            float minimum = std::numeric_limits<float>::max();
            for (BonusItem* item : bonuses->BonusItems()) {
                if (item == nullptr || !item->IsMapBonus()) continue;
                if (!closestBonus) {
                    closestBonus = item;
                    continue;
                }
                if (own == nullptr) continue;
                const float distance = (item->transform()->position() - own->transform()->position()).sqrMagnitude();
                if (distance < minimum) {
                    closestBonus = item;
                    minimum = distance;
                }
            }
        }
        // The search runs once a second, while `SteerArrow` turns the arrow on every fixed step
        // towards the latest find.
        co_yield engine::WaitSeconds{DIRECTION_CHECK_TIME};
    }
}

engine::Routine BattleTutorial::GetClosestEnemy() {
    while (true) {
        // Reset on every pass, so an enemy no longer available is not kept as the target. A pass
        // without candidates leaves null, which makes `SteerArrow` hide the arrow. There is no
        // yield before the pass ends, so other routines see only its result.
        closestEnemy = nullptr;
        const VehicleController* own = Own();
        float minimum = std::numeric_limits<float>::max();
        for (const auto& [id, vehicle] : BattleState::allVehicles) {
            if (vehicle == nullptr || !vehicle->IsAvailable() || vehicle->IsMain() || own == nullptr) continue;
            // Squared distances order the same way as real ones and save the root: an offset of
            // (3, 0, 4) gives 25 and beats (6, 0, 0) with 36.
            const float distance = (vehicle->transform()->position() - own->transform()->position()).sqrMagnitude();
            if (distance < minimum) {
                minimum = distance;
                closestEnemy = vehicle->gameObject();
            }
        }
        co_yield engine::WaitSeconds{DIRECTION_CHECK_TIME};
    }
}

// ---- events ----

void BattleTutorial::CountBotKills(EventId, EventInfo*) {
    ++botKills;
    // With a goal of 3 the third `TankKilled` event sets the flag that ends the arrow loop in
    // `KillEnemies`; `>=` keeps it set when more events follow.
    allBotsDead = botKills >= GoalBotKills();
}

void BattleTutorial::OnPickUpBonus(EventId, EventInfo* info) {
    const auto* taken = dynamic_cast<const EventInfo_III*>(info);
    // The third number is compared with the player's own id, so an item taken by another vehicle
    // does not finish the lesson. A payload of another type is ignored.
    if (taken != nullptr && taken->int3 == BattleState::MyPlayerId()) bonusLessonIsDone = true;
}

void BattleTutorial::OnStatTableChangeVisibility(EventId, EventInfo* info) {
    const auto* shown = dynamic_cast<const EventInfo_B*>(info);
    if (!isNotFireLessonInAircrafts || shown == nullptr || shown->bool1 == panelsHidden) return;
    panelsHidden = shown->bool1;
    // With the table shown the panels go up by 10000, and with it hidden they come down by the
    // same amount. The notices true, true, false therefore move them up once and back once, the
    // second being dropped by the check above.
    const engine::Vector3 offset = engine::Vector3::up() * (panelsHidden ? kHideDistance : -kHideDistance);
    if (lblTutorMessage && lblTutorMessage->transform()->parent() != nullptr) {
        engine::Transform* panel = lblTutorMessage->transform()->parent();
        panel->SetPosition(panel->position() + offset);
    }
    if (skipLessonButton) skipLessonButton->transform()->SetPosition(skipLessonButton->transform()->position() + offset);
}

void BattleTutorial::OnBattleEnd(EventId, EventInfo*) { StopLessons(); }

void BattleTutorial::StopLessons() {
    StopAllRoutines();
    // The keyboard part is a component of its own, so stopping this component's routines does not
    // reach those started on it.
    if (battleTutorial_PC_Part) battleTutorial_PC_Part->StopAllRoutines();
}

void BattleTutorial::Complete(EventId, EventInfo*) {
    ProfileInfo::accomplishedTutorials[Tutorials::battleTutorial] = true;
    BattleStatisticsManager::BattleStats()["ProperEndBattle"] = 1;
    HangarController::HangarReenter();
}

void BattleTutorial::Skip(ui::UIItem*) {
    // The lessons are stopped before `Skipping` starts; in the other order `StopAllRoutines` would
    // end the skip routine too.
    StopLessons();
    StartRoutine(Skipping());
}

engine::Routine BattleTutorial::Skipping() {
    Dispatcher::SendLocalEvent(EventId::BattleTutorialSkipping);
    // The stopped `SteerArrow` can no longer hide the arrow at its end, so it is done here.
    ShowArrow(false);
    if (tutorMessageVisible) co_yield HideTutorMessage();
    BattleController::EndBattle(BattleController::EndBattleCause::FinishedTutorial);
}

// ---- the shared lessons ----

engine::Routine BattleTutorial::GreetingsCommander() {
    SetCurrentBattleLesson(BattleLessons::greetings);
    // `kNoVoice` still sends `VoiceRequired`, with -1; the greeting's own voice is requested right
    // after the message appears.
    co_yield ShowTutorMessage(KeyGreetings(), kNoVoice);
    RequireVoice(kVoiceGreetings);
    co_yield engine::WaitSeconds{kGreetingsSeconds};
    Report(BattleLessons::greetings);
    co_yield HideTutorMessage();
}

engine::Routine BattleTutorial::MoveLesson() { return MoveLessonWithVoice(kVoiceTankMoveJoystick); }

engine::Routine BattleTutorial::MoveLessonWithVoice(std::int32_t voiceKey) {
    SetCurrentBattleLesson(BattleLessons::move);
    co_yield ShowTutorMessage(KeyMove(), voiceKey);
    if (auto* sprites = Group(&GUIControlSpriteGroups::moveJoystickSprites)) {
        GUIControlSpriteGroups::SetActiveSpriteGroups(*sprites, true);
        InitBlinkingRoutines(*sprites, BlinkingMode::hard);
    }
    if (JoystickManager* sticks = JoystickManager::Instance()) {
        // Only stick 0 comes on. `Init` switched them all off, so the others stay off until a
        // lesson enables them.
        if (JoystickController* stick = sticks->Stick(0)) stick->SetOn(true);
    }
    co_yield CheckIfMoveLessonIsDone();
    co_yield HideTutorMessage();
}

engine::Routine BattleTutorial::CheckIfMoveLessonIsDone() {
    VehicleController* own = Own();
    // With no vehicle there is nothing to measure: the check ends without reporting the lesson,
    // and the caller goes on to hide the message.
    if (own == nullptr) co_return;
    bool reached = false;
    co_yield VehicleOdometer(
        own->transform(), goalDistanceMoveLesson, [](const engine::Transform& at) { return at.position(); },
        [](engine::Vector3 from, engine::Vector3 to) {
            // Height is taken out, so only ground distance counts: a step of (3, 5, 4) adds 5, not
            // about 7.1.
            return engine::Vector3::ProjectOnPlane(to - from, engine::Vector3::up()).magnitude();
        },
        reached);
    if (!reached) co_return;
    StopBlinkingRoutines();
    if (auto* sprites = Group(&GUIControlSpriteGroups::moveJoystickSprites)) SetSpritesAlpha(*sprites, 1.0f);
    Report(BattleLessons::move);
}

engine::Routine BattleTutorial::PickUpBonusLesson() {
    SetCurrentBattleLesson(BattleLessons::pickUpBonus);
    engine::Routine check = CheckIfPickUpBonusLessonIsDone();
    co_yield ShowTutorMessage(KeyPickUpBonus(), kVoiceBonus);
    co_yield std::move(check);
    co_yield HideTutorMessage();
}

engine::Routine BattleTutorial::CheckIfPickUpBonusLessonIsDone() {
    bonusFindingRoutine = StartRoutine(GetClosestBonus());
    // Subscribed before the wait for a first bonus, so a pickup made before the arrow is set up
    // still sets the flag, and `SteerArrow` then ends on its first test.
    Dispatcher::Subscribe(EventId::ItemTaken, {this, &BattleTutorial::OnPickUpBonus}, Dispatcher::NORMAL_PRIORITY);
    while (!closestBonus) co_yield engine::NextFrame{};
    SetUpArrow();
    co_yield SteerArrow([this] { return bonusLessonIsDone; },
                        [this]() -> const engine::Transform* { return closestBonus ? closestBonus->transform() : nullptr; });
    StopRoutine(bonusFindingRoutine);
    Report(BattleLessons::pickUpBonus);
    Dispatcher::Unsubscribe(EventId::ItemTaken, {this, &BattleTutorial::OnPickUpBonus});
}

engine::Routine BattleTutorial::FireLesson() {
    SetCurrentBattleLesson(BattleLessons::fire);
    co_yield ShowTutorMessage(KeyFire(), kVoiceFireJoystick);
    if (auto* sprites = Group(&GUIControlSpriteGroups::primaryFireBtnSprites)) {
        GUIControlSpriteGroups::SetActiveSpriteGroups(*sprites, true);
        InitBlinkingRoutines(*sprites, BlinkingMode::hard);
    }
    // Firing is enabled only after the message has been shown; until then it stays off from
    // `SetActiveControls(false)`.
    if (VehicleController* own = Own()) own->PrimaryFireIsOn = true;
    ShowGroup(&GUIControlSpriteGroups::gunSightCircleSprites, true);
    co_yield AwaitShots("Shoots", goalShoots, BattleLessons::fire, &GUIControlSpriteGroups::primaryFireBtnSprites);
    co_yield HideTutorMessage();
}

// Polls the battle's total once a frame, so shots already counted before the lesson contribute,
// and a goal of 0 passes at once. `statistic` is kept as a bare pointer across yields, so pass a
// literal or text that outlives the routine.
engine::Routine BattleTutorial::AwaitShots(const char* statistic, std::int32_t goal, BattleLessons lesson,
                                           Sprites GUIControlSpriteGroups::*group) {
    while (BattleStatisticsManager::BattleStats()[statistic] < goal) co_yield engine::NextFrame{};
    Report(lesson);
    StopBlinkingRoutines();
    if (auto* sprites = Group(group)) SetSpritesAlpha(*sprites, 1.0f);
}

engine::Routine BattleTutorial::KillEnemiesLesson() { return KillEnemies(GoalBotKills(), false); }

engine::Routine BattleTutorial::KillEnemies(std::int32_t creations, bool showFire) {
    // One creation per frame spreads the work out; a missing dispatcher skips the creation but
    // still uses up its frame. `LineUpBots` has to wait for the loop's end, as it places the bots
    // created here.
    for (std::int32_t i = 0; i < creations; ++i) {
        if (BotDispatcher* bots = BotDispatcher::Instance()) (void)bots->CreateBotForCurrentProject();
        co_yield engine::NextFrame{};
    }
    LineUpBots();
    // Started before the message, whose delay gives the search time to find a target before the
    // arrow is set up.
    enemyFindingRoutine = StartRoutine(GetClosestEnemy());
    SetCurrentBattleLesson(BattleLessons::killEnemies);
    co_yield ShowTutorMessage(KeyKillEnemies(), kVoiceKillEnemies);
    if (showFire) {
        ShowGroup(&GUIControlSpriteGroups::primaryFireBtnSprites, true);
        ShowGroup(&GUIControlSpriteGroups::gunSightCircleSprites, true);
        if (VehicleController* own = Own()) own->PrimaryFireIsOn = true;
    }
    SetUpArrow();
    co_yield SteerArrow([this] { return allBotsDead; },
                        [this]() -> const engine::Transform* { return closestEnemy ? closestEnemy->transform() : nullptr; });
    StopRoutine(enemyFindingRoutine);
    Report(BattleLessons::killEnemies);
    co_yield HideTutorMessage();
}

engine::Routine BattleTutorial::ShowReminder() {
    co_yield ShowTutorMessage(KeyReminder(), KeyVoiceReminder());
    co_yield engine::WaitSeconds{kReminderSeconds};
    co_yield HideTutorMessage();
    // `HideTutorMessage` has already waited for the slide, so this adds an equal pause: with a 0.5
    // s slide the routine ends 1 s after hiding begins.
    co_yield engine::WaitSeconds{EmersionLength()};
}

}  // namespace tutorials
