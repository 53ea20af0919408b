// `TankBotController`: the bot form of the tank whose gun hits instantly. The master runs its
// brain (a `TankBotAI`), which drives, aims and fires through the control getters below; every
// other client attaches a placeholder brain and moves its copy from the state stream. The brain's
// update stands in for the vehicle's common per-frame upkeep. Only consumables' effects act on a
// bot, zoom never slows its turret, and the master takes the bot's spawn event back from the
// room's cache when the bot goes. Owned by its object; main thread only.
#pragma once

#include <cstdint>
#include <memory>

#include "src/vehicles/tanks/tank_controller.h"

class TankBotAI;

class TankBotController : public TankController {
public:
    static constexpr float kShotRange = 500.0f;

    TankBotController();
    ~TankBotController() override;

    float TurretRotationSpeedQualifier() const override { return turretRotationSpeedQualifier; }
    BotAI* GetBotAI() const override;
    // The brain's controls; neutral without a brain.
    bool FireButtonPressed() override;
    float TurretAxisControl() override;
    float XAxisControl() override;
    float YAxisControl() override;
    float ZoomRotationSpeed() override { return RotationSpeed(); }

    engine::Task<> OnNetInstantiate(net::MessageInfo info) override;
    // The hit-scan shot of `kShotRange`, told to every client by "Shoot"; false when not reloaded.
    bool PrimaryFire() override;
    void ReanimateBot() override;
    void UpdateBotPrefabs() override {}
    void EffectItself(const std::shared_ptr<VehicleEffect>& effect, bool inverted) override;
    void TurretRotation() override;

    std::unique_ptr<TankBotAI> tankBotAI;

protected:
    // The brain's update on the master, the copy's motion elsewhere; nothing without a brain.
    void Update() override;
    // Withdraws the spawn event and lets the brain unsubscribe before the vehicle goes.
    void OnDestroy() override;

private:
    // Victim id, point and damage of a shot fired now along the gun or at the aimed target.
    void FindBotShotTarget(std::int32_t& victimId, engine::Vector3& point, std::int32_t& damage);
};
