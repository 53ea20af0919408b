/*
 * Holds what the bot brains share: behaviours, states, timed routines and event handlers. `Init`
 * draws the bot's tuning and builds its behaviours and states, and the delayed start later enters
 * the normal state through `SetState`. Each frame, an owned bot reloads, fires and checks its
 * lifetime, while a copy is moved and animated. Game events go to the current behaviour. The
 * routines run on the vehicle and not on the brain, so they would outlive a replaced brain if the
 * destructor did not stop them.
 */
#include "src/bots/bot_ai.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/engine/debug.h"
#include "platform/engine/wait_instructions.h"
#include "platform/net/network.h"
#include "src/battle_state/battle_state.h"
#include "src/bots/bot_dispatcher.h"
#include "src/bots/brains/bot_behaviours.h"
#include "src/bots/brains/bot_bonus_board.h"
#include "src/bots/brains/bot_state.h"
#include "src/bots/brains/brain_settings.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/core/routine_controller.h"
#include "src/core/routine_extensions.h"
#include "src/core/upward_link.h"
#include "src/vehicles/base/tank_data.h"
#include "src/vehicles/base/vehicle_controller.h"
#include "src/weapons/weapon.h"

namespace {

// The delayed start ends untouched when the brain was replaced meanwhile (a change of master).
engine::Routine DelayedStart(std::weak_ptr<BotAI*> brain) {
    co_yield engine::WaitSeconds{1.0f};
    if (std::shared_ptr<BotAI*> alive = brain.lock()) {
        BotAI& self = **alive;
        self.MarkStarted();
        self.SetState(self.NormalState(), false);
    }
}

}  // namespace

// `m_life` points to a small cell that holds `this`. It does not own the brain, but it expires
// with it, which is how a waiting `DelayedStart` learns that the brain is gone.
BotAI::BotAI(VehicleController& vehicle) : m_vehicle(vehicle), m_life(std::make_shared<BotAI*>(this)) {
    m_inaccessibleBonuses.reserve(8);
    TargetChanged += {this, &BotAI::OnTargetChangedHandler};
}

// Cuts what could still call into this brain: event handlers, the routines hosted by the vehicle
// and the dispatcher's record. The vehicle must outlive the brain, since its routine is stopped
// through `m_vehicle`.
BotAI::~BotAI() {
    UnsubscribeHandlers();
    TargetChanged -= {this, &BotAI::OnTargetChangedHandler};
    for (RoutineController* controller :
         {checkingIfStuckController.get(), aimingController.get(), gettingClosestVehicleController.get(),
          gettingClosestBonusController.get(), findingOneShotEnemyController.get(), findTargetController.get(),
          findingPositionController.get(), pathUpdatingController.get(), shootingController.get()}) {
        // A controller is still null if `StartBotAICoroutines` never ran for this brain.
        if (controller != nullptr) controller->Stop();
    }
    if (updatingRoutine) m_vehicle.StopRoutine(updatingRoutine);
    BotDispatcher::ForgetBotAI(*this);
}

void BotAI::OnTargetChangedHandler(VehicleController* newTarget) { OnTargetChanged(newTarget); }

// The random values are drawn once per call, so two bots with the same behaviour can still differ
// in stopping distance, patience when stuck and path timing.
void BotAI::Init(BotBehaviours behaviour) {
    const BotSettings& settings = BrainSettings();
    m_stopSqrDistanceToOtherVehicles = settings.stopSqrDistanceToOtherVehicles.RandWithinRange();
    stuckTime = settings.timesToStuck.RandWithinRange();
    pathUpdatePeriod = settings.pathUpdateDelays.RandWithinRange();
    InitBotBehaviours(behaviour);
    InitBotStates();
}

// All four behaviours are built and started on their human target preference, whichever is chosen.
// The choice only aims the plain pointer `m_currentBehaviour` at one of them, so the shared
// pointers must stay in place while it is used.
void BotAI::InitBotBehaviours(BotBehaviours behaviour) {
    m_targetBehaviour = std::make_shared<::TargetBehaviour>(*this);
    m_fighterBehaviour = std::make_shared<::FighterBehaviour>(*this);
    m_agressorBehaviour = std::make_shared<::AgressorBehaviour>(*this);
    m_tutorialBehaviour = std::make_shared<::TutorialBehaviour>(*this);
    for (BotBehaviour* each : {m_targetBehaviour.get(), m_fighterBehaviour.get(), m_agressorBehaviour.get(),
                               m_tutorialBehaviour.get()}) {
        each->StartSettingHumanTargetPreference();
    }
    m_currentBehaviour = BehaviourOf(behaviour);
}

BotBehaviour* BotAI::BehaviourOf(BotBehaviours behaviour) const {
    switch (behaviour) {
        case BotBehaviours::Target: return m_targetBehaviour.get();
        case BotBehaviours::Fighter: return m_fighterBehaviour.get();
        case BotBehaviours::Agressor: return m_agressorBehaviour.get();
        case BotBehaviours::Tutorial: return m_tutorialBehaviour.get();
    }
    // A value without a case gives null; the event handlers and `FindingPosition` test for that.
    return nullptr;
}

void BotAI::InitBotStates() {
    m_normalState = std::make_unique<::NormalState>(*this);
    m_stuckState = std::make_unique<::StuckState>(*this);
    m_stopState = std::make_unique<::StopState>(*this);
    m_takingBonusState = std::make_unique<::TakingBonusState>(*this);
    m_revengeState = std::make_unique<::RevengeState>(*this);
    m_oneShotKillState = std::make_unique<::OneShotKillState>(*this);
    // Set directly, so the normal state's `OnStart` does not run here; it waits for `SetState`.
    m_currentState = m_normalState.get();
}

// The vehicle hosts the routines, and each controller is the means to stop its own. A routine
// added here also needs its controller in the destructor's list, or it would keep running on a
// brain that no longer exists.
void BotAI::StartBotAICoroutines() {
    engine::Behaviour& host = m_vehicle;
    RoutineExtensions::StartRoutineEx(host, PathUpdating(), pathUpdatingController);
    RoutineExtensions::StartRoutineEx(host, CheckingIfStuck(), checkingIfStuckController);
    RoutineExtensions::StartRoutineEx(host, Aiming(), aimingController);
    RoutineExtensions::StartRoutineEx(host, GettingClosestVehicle(), gettingClosestVehicleController);
    RoutineExtensions::StartRoutineEx(host, GettingClosestBonus(), gettingClosestBonusController);
    RoutineExtensions::StartRoutineEx(host, FindingOneShotEnemyVehicle(), findingOneShotEnemyController);
    RoutineExtensions::StartRoutineEx(host, FindingTarget(), findTargetController);
    RoutineExtensions::StartRoutineEx(host, Shooting(), shootingController);
    RoutineExtensions::StartRoutineEx(host, FindingPosition(), findingPositionController);
}

engine::Routine BotAI::FindingPosition() {
    while (true) {
        FindPositionToMove();
        // The delay is asked for again after each search, so a new behaviour changes the pace from
        // the next round; without a behaviour it is one second.
        co_yield engine::WaitSeconds{CurrentBehaviour() != nullptr ? CurrentBehaviour()->FindingPosDelay() : 1.0f};
    }
}

// The flag is cleared at the call itself, not when the routine first runs. The caller has to start
// the routine that is returned.
engine::Routine BotAI::DelayAndStartBot() {
    m_started = false;
    return DelayedStart(m_life);
}

// The flag makes a second call do nothing, so each handler is registered once.
// `UnsubscribeHandlers` must name the same four events, or a handler would stay registered after
// the brain is gone.
void BotAI::SubscribeHandlers() {
    if (m_subscribed) return;
    m_subscribed = true;
    Dispatcher::Subscribe(EventId::TankKilled, {this, &BotAI::OnBotBehaviourVehicleKilled}, 3);
    Dispatcher::Subscribe(EventId::TankTakesDamage, {this, &BotAI::OnBotBehaviourTakesDamage}, 3);
    Dispatcher::Subscribe(EventId::TankLeftTheGame, {this, &BotAI::OnBotBehaviourVehicleLeft}, 4);
    Dispatcher::Subscribe(EventId::BonusDestroyed, {this, &BotAI::OnBotBehaviourBonusDestroyed}, 4);
}

void BotAI::UnsubscribeHandlers() {
    if (!m_subscribed) return;
    m_subscribed = false;
    Dispatcher::Unsubscribe(EventId::TankKilled, {this, &BotAI::OnBotBehaviourVehicleKilled});
    Dispatcher::Unsubscribe(EventId::TankTakesDamage, {this, &BotAI::OnBotBehaviourTakesDamage});
    Dispatcher::Unsubscribe(EventId::TankLeftTheGame, {this, &BotAI::OnBotBehaviourVehicleLeft});
    Dispatcher::Unsubscribe(EventId::BonusDestroyed, {this, &BotAI::OnBotBehaviourBonusDestroyed});
}

void BotAI::OnBotDestroy() { BotDispatcher::BotUnsubscribes(*this); }

// The saved states form a ring in which `m_stackTop` is the next slot to write. With a capacity of
// 4, four pushes fill slots 0 to 3 and the top wraps to 0; a fifth overwrites slot 0, the oldest,
// and the size stays 4. The overflow is logged once per brain.
void BotAI::PushState(BotState* state) {
    if (m_stackSize == kStateStackCapacity && !m_stackOverflowLogged) {
        m_stackOverflowLogged = true;
        m_vehicle.Log(fmt::format("the bot's saved states passed {0}: the oldest are dropped", kStateStackCapacity));
    }
    m_stateStack[m_stackTop] = state;
    m_stackTop = (m_stackTop + 1) % kStateStackCapacity;
    m_stackSize = std::min(m_stackSize + 1, kStateStackCapacity);
}

BotState* BotAI::PopState() {
    if (m_stackSize == 0) return nullptr;
    // Adding the capacity first keeps the index from going negative: with a capacity of 4 and the
    // top at 0, (0 + 4 - 1) % 4 gives 3, the slot written last.
    m_stackTop = (m_stackTop + kStateStackCapacity - 1) % kStateStackCapacity;
    --m_stackSize;
    return m_stateStack[m_stackTop];
}

// Reads the state that `PopState` would return and leaves it saved; null when nothing is saved.
BotState* BotAI::SavedState() const {
    if (m_stackSize == 0) return nullptr;
    return m_stateStack[(m_stackTop + kStateStackCapacity - 1) % kStateStackCapacity];
}

// With `saveCurrentState` the current state is pushed and `newState` starts. Without it,
// `newState` is only a fallback: a saved state is popped and resumed in its place, so asking for
// the normal state while the revenge state is saved starts revenge. The call is ignored for a null
// state, away from the master, or while there is no `MyVehicle`.
void BotAI::SetState(BotState* newState, bool saveCurrentState) {
    if (newState == nullptr || BattleState::MyVehicle() == nullptr || !BattleState::IsMasterClient()) return;
    BotState* toStart = newState;
    if (saveCurrentState) {
        PushState(m_currentState);
    } else if (BotState* saved = PopState()) {
        // A saved bonus run is dropped only when the normal state is asked for; a request for
        // another state still resumes it. It has been popped either way.
        const bool dropsBonus = newState == m_normalState.get() && saved == m_takingBonusState.get();
        toStart = dropsBonus ? newState : saved;
    }
    // Set before `OnStart`, so code run from there already sees the new state as current.
    m_currentState = toStart;
    toStart->OnStart();
}

// Keeps one updating routine at a time. The old one must be stopped before its handle is
// overwritten, as afterwards neither this method nor the destructor could reach it.
void BotAI::ResetUpdatingCoroutine(engine::Routine routine) {
    if (updatingRoutine) m_vehicle.StopRoutine(updatingRoutine);
    updatingRoutine = m_vehicle.StartRoutine(std::move(routine));
}

void BotAI::MyBotUpdate() {
    if (m_vehicle.IsAvailable()) {
        ReloadWeapons();
        CheckIfFireNeed();
    }
    // Outside the availability test, so a bot whose time runs out while it is down is still
    // removed. It comes last because it may remove the vehicle that the steps above use.
    CheckBotLifetime();
}

// An owned vehicle is left alone, since moving it as a clone would work against its own driving. A
// copy that is down still moves and stores its rotation, but is not animated.
void BotAI::OthersBotUpdate() {
    if (m_vehicle.IsMine()) return;
    m_vehicle.MoveClone();
    if (m_vehicle.IsAvailable()) m_vehicle.AnimateClone();
    m_vehicle.StoreCloneRotation();
}

void BotAI::ReloadWeapons() {
    for (const auto& [type, weapon] : m_vehicle.weapons) {
        if (weapon != nullptr) weapon->UpdateReloadingProgress();
    }
}

void BotAI::CheckIfFireNeed() {
    // `PrimaryFire` is called only when fire is wanted, because the call itself shoots. A burst
    // begins with the first successful shot and ends on the first frame without one, whether fire
    // was not wanted or the shot was refused.
    if (m_vehicle.IsRequirePrimaryFire() && m_vehicle.PrimaryFire()) {
        if (!m_vehicle.Burst()) m_vehicle.StartBurst();
    } else if (m_vehicle.Burst()) {
        m_vehicle.StopBurst();
    }
}

// Returns true while the vehicle may stay. With a kick time of 120, a bot stays at 120.0 and is
// due at 120.1. A client that is not the master also gets false then, but leaves the removal to
// the master.
bool BotAI::CheckBotLifetime() {
    if (!m_vehicle.IsBot()) return true;
    if (net::Network::Time() <= m_vehicle.KickBotAt()) return true;
    if (BattleState::IsMasterClient()) BotDispatcher::RemoveBot(m_vehicle, false);
    return false;
}

// Accepts a payload of at least four entries with 32-bit integers at 0, 2 and 3; entry 1 is not
// checked. The result points into the payload, so it must not be kept after the event. Anything
// else gives null and is logged once per brain.
const std::int32_t* BotAI::DamageVictim(const EventInfo* info) {
    const auto* payload = dynamic_cast<const EventInfo_U*>(info);
    const bool wellFormed = payload != nullptr && payload->objects.size() > 3 &&
                            payload->objects[0].Get<std::int32_t>() != nullptr &&
                            payload->objects[2].Get<std::int32_t>() != nullptr &&
                            payload->objects[3].Get<std::int32_t>() != nullptr;
    if (wellFormed) return payload->objects[0].Get<std::int32_t>();
    if (!m_badDamageLogged) m_vehicle.Log("a damage event (1501) for the brain is not victim, attacker and shell type");
    m_badDamageLogged = true;
    return nullptr;
}

// Turns a hit on this very vehicle into a local health event, and only where the vehicle is owned;
// hits on others end at the victim test.
void BotAI::OnBotTakesDamage(EventId /*id*/, EventInfo* info) {
    const TankData* own = VehicleData();
    if (own == nullptr || !m_vehicle.IsMine()) return;
    const std::int32_t* victim = DamageVictim(info);
    if (victim == nullptr || *victim != own->playerId) return;
    // The vehicle's own damage handler has raised TankKilled already.
    EventInfo_II health(own->playerId, m_vehicle.Armor());
    Dispatcher::SendLocalEvent(EventId::TankHealthChanged, &health);
}

void BotAI::OnBotBehaviourTakesDamage(EventId id, EventInfo* info) {
    // The payload's shape is checked before the behaviour sees it, but the victim may be any
    // vehicle.
    if (m_currentBehaviour != nullptr && DamageVictim(info) != nullptr) m_currentBehaviour->OnBotTakesDamage(id, info);
}

void BotAI::OnBotBehaviourVehicleKilled(EventId id, EventInfo* info) {
    if (m_currentBehaviour != nullptr) m_currentBehaviour->OnVehicleKilled(id, info);
}

void BotAI::OnBotBehaviourVehicleLeft(EventId id, EventInfo* info) {
    if (m_currentBehaviour != nullptr) m_currentBehaviour->OnVehicleLeftTheGame(id, info);
}

void BotAI::OnBotBehaviourBonusDestroyed(EventId id, EventInfo* info) {
    if (m_currentBehaviour != nullptr) m_currentBehaviour->OnBonusDestroyed(id, info);
}

const TankData* BotAI::VehicleData() const { return m_vehicle.data.get(); }

float BotAI::WeaponReloadingProgress() const {
    const Weapon* weapon = m_vehicle.GetWeapon(m_vehicle.DefaultShellType());
    // Without a weapon for the default shell type, progress reads as 0.
    return weapon != nullptr ? weapon->ReloadingProgress() : 0.0f;
}

VehicleController* BotAI::Target() const { return target.Get(); }

VehicleController* BotAI::ClosestEnemyVehicle() const { return closestEnemyVehicle.Get(); }

// The new target is stored before the event is raised, so a handler that calls `Target` gets the
// new one. Setting the same target again raises nothing.
void BotAI::SetTarget(VehicleController* value) {
    const bool changed = target.Get() != value;
    target = value;
    if (changed) TargetChanged(value);
}

bool BotAI::BotTargetAimed() const {
    // The brain's own `target` only has to exist; the friend test uses the vehicle's `Target`, so
    // a gun resting on a friend does not count as aimed.
    return target && m_vehicle.TargetAimed() && !VehicleController::AreFriends(&m_vehicle, m_vehicle.Target());
}

engine::Component* BotAI::ClosestBonus() const { return m_closestBonus.Get(); }

void BotAI::SetClosestBonus(engine::Component* bonus) { m_closestBonus = bonus; }

// Compares object identity, not bonus ids.
bool BotAI::IsBonusInaccessible(const engine::Component& bonus) const {
    return std::any_of(m_inaccessibleBonuses.begin(), m_inaccessibleBonuses.end(),
                       [&](const engine::Ref<engine::Component>& each) { return each.Get() == &bonus; });
}

void BotAI::MarkBonusInaccessible(engine::Component& bonus) {
    // Keeps each bonus in the list once, however often it is found out of reach.
    if (!IsBonusInaccessible(bonus)) m_inaccessibleBonuses.emplace_back(&bonus);
}

void BotAI::ForgetInaccessibleBonus(std::int32_t destroyedId) {
    BotBonusBoard& board = UpwardLink<BotBonusBoard>::Get();
    std::erase_if(m_inaccessibleBonuses, [&](const engine::Ref<engine::Component>& each) {
        // Null is tested first because the id lookup needs a live object. This also sweeps out
        // entries whose bonus has vanished: from ids 4 and 7 and one dead entry, destroying 7
        // leaves only 4.
        return each.Get() == nullptr || board.Id(*each) == destroyedId;
    });
}

// Can include bonuses that no longer exist, until the next `ForgetInaccessibleBonus` clears them.
std::size_t BotAI::InaccessibleBonusCount() const { return m_inaccessibleBonuses.size(); }
