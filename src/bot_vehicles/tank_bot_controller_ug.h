// `TankBotControllerUG`: the bot of the configured title, on its wheel-collider tank. It eases
// the brain's steering and throttle in (`xAxisControl`, `yAxisControl`), weighs 2.5 times its
// template with a stronger engine, turn and stabiliser on every client, keeps its wheel colliders
// active only where it is owned, backs away from an obstacle it strikes ahead or behind, and fires
// shells. The brain's update replaces the vehicle's common upkeep, so each duty runs once a frame.
// Owned by its object; main thread only.
#pragma once

#include <cstdint>
#include <memory>

#include "src/vehicles/tanks/tank_controller_ug.h"

class TankBotAI;
class TankBotAIUG;

class TankBotControllerUG : public TankControllerUG {
public:
    static constexpr float kMassFactor = 2.5f;
    static constexpr float kStrengthFactor = 1.5f;
    // Units per second the eased controls follow the brain's steering and throttle.
    static constexpr float kSteeringEase = 0.5f;
    static constexpr float kThrottleEase = 1.0f;
    // Height over the vehicle that an obstacle's top must pass to start a manoeuvre.
    static constexpr float kObstacleHeight = 0.2f;
    static constexpr float kReverseTime = 5.0f;

    TankBotControllerUG();
    ~TankBotControllerUG() override;

    float TurretRotationSpeedQualifier() const override { return turretRotationSpeedQualifier; }
    BotAI* GetBotAI() const override;
    bool FireButtonPressed() override;
    float TurretAxisControl() override;
    // The eased controls the vehicle drives with.
    float XAxisControl() override { return xAxisControl; }
    float YAxisControl() override { return yAxisControl; }
    float ZoomRotationSpeed() override { return RotationSpeed(); }

    engine::Task<> OnNetInstantiate(net::MessageInfo info) override;
    // Launches a shell without waiting for it; false when not reloaded.
    bool PrimaryFire() override;
    void ReanimateBot() override;
    void UpdateBotPrefabs() override {}
    void OnVehicleTakesDamage(EventId id, EventInfo* info) override;
    void EffectItself(const std::shared_ptr<VehicleEffect>& effect, bool inverted) override;
    void TurretRotation() override;

    // The shell launch of one shot: waits for the pool's shell and sends it off.
    virtual engine::Task<> DoPrimaryFireAsync();
    // Each wheel collider active exactly where this client owns the vehicle.
    void OwnershipChanged();
    // Ends the brain's reverse manoeuvre.
    void CancelReverseMoved();

    std::unique_ptr<TankBotAI> tankBotAI;
    bool m_lastIsMine = false;
    float xAxisControl = 0.0f;
    float yAxisControl = 0.0f;

protected:
    void Update() override;
    void OnCollisionEnter(const physics::Collision& collision) override;
    void OnDestroy() override;

private:
    // The title's own part of the frame: braking and turning on the spot where it is driven, the
    // speed its wheels and sounds show elsewhere.
    void UpdateDriveState();

    // The real brain when this client drives the bot, else null.
    TankBotAIUG* m_brainUG = nullptr;
};
