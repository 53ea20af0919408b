/*
 * Runs a wheel-collider tank that drives on eased controls instead of the brain's raw ones.
 * Instantiation scales the body and engine and gives non-masters a placeholder brain;
 * `ReanimateBot` later swaps in the real one. `m_brainUG` points to that same real brain, and
 * collisions use it to start a timed reverse. Each frame eases the controls, refreshes the drive
 * state, runs the brain and then looks for a change of owner.
 */
#include "src/bot_vehicles/tank_bot_controller_ug.h"

#include "platform/engine/component_registry.h"
#include "platform/engine/game_object.h"
#include "platform/engine/mathf.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/nav/nav_mesh_path.h"
#include "platform/physics/collider.h"
#include "platform/physics/collision.h"
#include "platform/physics/rigidbody.h"
#include "src/battle_state/battle_state.h"
#include "src/bot_vehicles/bot_vehicle.h"
#include "src/bots/bot_ai.h"
#include "src/bots/brains/dummy_tank_bot_ai.h"
#include "src/bots/brains/tank_bot_ai_ug.h"
#include "src/vehicles/parts/wheel_ug.h"

// Defined here, where `TankBotAI` is a complete type; the header only declares it, and the
// `unique_ptr` member must be able to delete it.
TankBotControllerUG::TankBotControllerUG() = default;
TankBotControllerUG::~TankBotControllerUG() = default;

BotAI* TankBotControllerUG::GetBotAI() const { return tankBotAI.get(); }

bool TankBotControllerUG::FireButtonPressed() { return tankBotAI != nullptr && tankBotAI->FireButtonPressed(); }

float TankBotControllerUG::TurretAxisControl() {
    return tankBotAI != nullptr ? tankBotAI->TurretAxisControl() : 0.0f;
}

engine::Task<> TankBotControllerUG::OnNetInstantiate(net::MessageInfo info) {
    const engine::Ref<TankBotControllerUG> self(this);
    co_await TankControllerUG::OnNetInstantiate(info);
    if (!self) co_return;
    // Seeds the comparison in `Update`, so only a later change of owner calls `OwnershipChanged`.
    m_lastIsMine = IsMine();
    // These factors multiply what the base has set up, so they must follow it and run once: mass
    // 1000 becomes 2500 and torque 200 becomes 300, while a second pass would compound them.
    if (physics::Rigidbody* body = rb.Get()) body->SetMass(body->mass() * kMassFactor);
    engineTorque *= kStrengthFactor;
    rotationSpeedQualifier *= kStrengthFactor;
    stabilitySpeed *= kStrengthFactor;
    if (BattleState::IsMasterClient()) co_return;
    tankBotAI = std::make_unique<DummyTankBotAI>(*this);
    m_brainUG = nullptr;
    tankBotAI->Init(BotVehicle::BehaviourOf(instantiationData));
}

void TankBotControllerUG::ReanimateBot() {
    auto brain = std::make_unique<TankBotAIUG>(*this);
    brain->Init(BotVehicle::BehaviourOf(instantiationData));
    // Taken before the move empties `brain`. It owns nothing, so it must change whenever
    // `tankBotAI` does.
    m_brainUG = brain.get();
    tankBotAI = std::move(brain);
    // The common take-over makes a bot a hundred times heavier; this one keeps its own weight.
    physics::Rigidbody* body = rb.Get();
    const float mass = body != nullptr ? body->mass() : 0.0f;
    VehicleController::ReanimateBot();
    if (body != nullptr) body->SetMass(mass);
}

void TankBotControllerUG::Update() {
    if (!m_isInitialized) return;
    if (tankBotAI != nullptr) {
        const float dt = engine::Time::deltaTime();
        // The approach is linear in time: from 0 to a full 1, steering at 0.5 a second takes two
        // seconds and throttle at 1.0 takes one, whatever the frame rate.
        xAxisControl = engine::Mathf::MoveTowards(xAxisControl, tankBotAI->XAxisControl(), kSteeringEase * dt);
        yAxisControl = engine::Mathf::MoveTowards(yAxisControl, tankBotAI->YAxisControl(), kThrottleEase * dt);
    }
    UpdateDriveState();
    // While the tank is down, the easing and drive state above still run but the brain does not.
    // An ownership change in that time is noticed on the first available frame, because
    // `m_lastIsMine` keeps its old value.
    if (NetView().ViewId == 0 || !isAvailable) return;
    if (tankBotAI != nullptr) {
        if (IsMine()) {
            tankBotAI->MyBotUpdate();
            UpdateEffects();
        } else {
            tankBotAI->OthersBotUpdate();
        }
    }
    if (IsMine() != m_lastIsMine) {
        m_lastIsMine = IsMine();
        OwnershipChanged();
    }
}

void TankBotControllerUG::UpdateDriveState() {
    if (IsMine()) {
        UpdateControlState();
        return;
    }
    const physics::Rigidbody* body = rb.Get();
    // Signed speed along the hull: 10 straight ahead gives 10 (36 km/h), reversing gives a
    // negative value and a pure sideways slide gives 0.
    speed = body != nullptr ? engine::Vector3::Dot(body->velocity(), transform()->forward()) : 0.0f;
    speedKmH = speed * 3.6f;
}

// Runs on losing ownership as well as on gaining it, despite the name of the wheels' method.
void TankBotControllerUG::OwnershipChanged() {
    for (AxleInfo& axle : axleInfos) {
        if (WheelUG* left = axle.leftWheel.Get()) left->OnNowImMaster();
        if (WheelUG* right = axle.rightWheel.Get()) right->OnNowImMaster();
    }
}

void TankBotControllerUG::OnCollisionEnter(const physics::Collision& collision) {
    TankControllerUG::OnCollisionEnter(collision);
    const engine::GameObject* other = collision.gameObject();
    if (other == nullptr || collision.collider == nullptr) return;
    // Turns the layer number into a bit, so layer 9 tests bit 512; striking another vehicle starts
    // no manoeuvre.
    if (((1 << other->layer()) & BattleState::CommonVehicleMask()) != 0) return;
    if (m_brainUG == nullptr || m_brainUG->Path().corners().empty() || m_brainUG->IsReverseMoved()) return;
    // Low obstacles are driven over: with the tank at height 5.0, a top at 5.1 is ignored and one
    // at 6.0 counts.
    if (collision.collider->bounds().max().y <= transform()->localPosition().y + kObstacleHeight) return;
    if (m_brainUG->ReverseApply(collision)) Invoke(&TankBotControllerUG::CancelReverseMoved, kReverseTime);
}

void TankBotControllerUG::CancelReverseMoved() {
    // The brain may have been replaced by a placeholder during the five seconds' wait, which
    // leaves this pointer null.
    if (m_brainUG != nullptr) m_brainUG->CancelReverseMoved();
}

void TankBotControllerUG::OnVehicleTakesDamage(EventId id, EventInfo* info) {
    TankControllerUG::OnVehicleTakesDamage(id, info);
    if (tankBotAI != nullptr) BotVehicle::PassOwnDamageToBrain(*this, *tankBotAI, id, info);
}

void TankBotControllerUG::EffectItself(const std::shared_ptr<VehicleEffect>& effect, bool inverted) {
    if (effect != nullptr && BotVehicle::ActsOnBot(*effect)) VehicleController::EffectItself(effect, inverted);
}

void TankBotControllerUG::TurretRotation() {
    if (tankBotAI != nullptr) BotVehicle::TurnTurretToTarget(*this, *tankBotAI, true);
}

void TankBotControllerUG::OnDestroy() {
    BotVehicle::WithdrawSpawnEvent(*this);
    if (tankBotAI != nullptr) tankBotAI->OnBotDestroy();
    TankControllerUG::OnDestroy();
}

KR_DERIVED_COMPONENT(TankBotControllerUG, TankControllerUG);
