// `VehicleController`: the base of every battle vehicle. One instance lives on every client for
// every vehicle of the room: the client that owns the vehicle's network view (the player's own
// client, the master for a bot) drives it; every other client holds a copy. It holds the vehicle's
// record and score row, its statistics with their clamps (vehicle_controller_parameters.cpp), its
// property keys, layers and masks (vehicle_controller_membership.cpp), the take-over of bots and
// their statistics (vehicle_controller_bots.cpp) and its consumables
// (vehicle_controller_consumables.cpp). Hooks of the vehicle kinds are the virtual members; those
// without a base body every kind supplies. Owned by its object; main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/quaternion.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/engine/vector2.h"
#include "platform/engine/vector3.h"
#include "platform/net/network_view.h"
#include "platform/physics/raycast_hit.h"
#include "src/battle/base/effect_parameter_type.h"
#include "src/battle/base/shell_type.h"
#include "src/core/cached_value_frame.h"
#include "src/core/enum_names.h"
#include "src/core/event_id.h"

namespace render {
class Renderer;
}
namespace physics {
class Rigidbody;
}
class TankData;
class PlayerStat;
class VehicleInfo;
class ConsumableInfo;
class BattleConsumable;
class AimingController;
class BotAI;
class VariablesCollectionData;
class EventInfo;

class VehicleController : public engine::Behaviour, public net::NetObserved {
public:
    // One entry of the remote-motion buffer.
    struct State {
        double timestamp = 0.0;
        engine::Vector3 pos;
        engine::Quaternion rot;
        engine::Vector3 vel;
        float tRot = 0.0f;
        float steering = 0.0f;
        bool isAvailable = false;
    };

    // A point the gun aims at; empty (no target, no hit) for a point that cannot be aimed at.
    struct AimPointInfo {
        AimPointInfo() = default;
        // The target is the vehicle on the hit object or above it; the crit flag is the collider's tag.
        AimPointInfo(engine::Vector3 point, const physics::RaycastHit& hit);
        bool IsEmpty() const { return target == nullptr; }

        engine::Vector3 point;
        physics::RaycastHit hit;
        VehicleController* target = nullptr;
        bool critZone = false;
    };

    enum class BoundsVertZone : std::int32_t { None = 0, Bottom = 1, Center = 2, Top = 3 };
    KR_ENUM_NAMES_IN_CLASS(BoundsVertZone, None, Bottom, Center, Top)

    static constexpr float DEFAULT_SOUND_DISTANCE = 65.0f;
    static constexpr float DEFAULT_ROCKET_FIRE_RATE = 6.0f;
    static constexpr ShellType DEFAULT_SHELL_TYPE = ShellType::Usual;
    static constexpr std::size_t kBufferedStates = 20;

    VehicleController();
    ~VehicleController() override;

    // --- Ownership and identity (vehicle_controller.cpp) ---
    // This client drives the vehicle (for a bot: it is the master); worked out once a frame.
    bool IsMine();
    // The view is room-owned: every bot's is, no player's is.
    bool IsBot() const { return netView.IsRoomView(); }
    // The local player's own vehicle (never a bot); worked out once a frame.
    bool IsMain();
    // A bot's current master's player id, else the record's player id (0 without a record).
    std::int32_t OwnerId() const;
    net::NetworkView& NetView() { return netView; }
    const net::NetworkView& NetView() const { return netView; }
    PlayerStat* Statistics() const { return statistics.get(); }
    // The catalogue record of `id`, or null.
    const VehicleInfo* GetVehicleInfo() const;
    std::int32_t VehicleId() const;
    std::int32_t VehicleGroup() const;
    bool IsInitialized() const { return m_isInitialized; }
    bool IsExploded() const { return isExploded; }
    bool Burst() const { return burst; }
    double KickBotAt() const { return kickBotAt; }

    // --- Relations ---
    static bool AreFriends(const VehicleController* a, const VehicleController* b);
    static bool AreClanmates(const VehicleController* a, const VehicleController* b);
    bool IsMainsFriend();

    // --- Visibility ---
    bool IsVisible() const { return visible; }
    void SetIsVisible(bool value);
    virtual void VisibilityApply(bool value);
    bool IsSeenByCamera() const;
    bool IsInParallelWorld() const;
    void SetIsInParallelWorld(bool value);
    const std::vector<engine::Ref<render::Renderer>>& Renderers() const { return renderers; }
    static void SetLayerForObjectAndChildrens(engine::GameObject& object, std::int32_t layer);

    // "[VehiclesController] plr<id> <position> | <message>" ("bot" for a bot).
    void Log(std::string_view message) const;

    // --- Statistics (vehicle_controller_parameters.cpp) ---
    std::int32_t Armor() const;
    void SetArmor(std::int32_t value);
    std::int32_t MaxArmor() const;
    void SetMaxArmor(std::int32_t value);
    std::int32_t Attack() const;
    void SetAttack(std::int32_t value);
    std::int32_t RocketAttack() const;
    void SetRocketAttack(std::int32_t value);
    float ROF() const;
    void SetROF(float value);
    float IRCMROF() const;
    void SetIRCMROF(float value);
    std::int32_t Regeneration() const;
    void SetRegeneration(std::int32_t value);
    std::int32_t Shield() const;
    void SetShield(std::int32_t value);
    float TakenDamageRatio() const;
    void SetTakenDamageRatio(float value);
    float MaxSpeedPure() const;
    void SetMaxSpeedPure(float value);
    float Odometer() const { return odometer; }
    float GetParameterForCalc(EffectParameterType type) const;
    void SetParameter(EffectParameterType type, float value);
    float SpeedRatio() const;
    float OdometerRatio() const;
    // World units per second.
    float MaxSpeed() const;
    std::int32_t ExperienceBonus() const;
    bool DoubleExperience();
    engine::Vector3 LocalVelocity();
    engine::Vector3 LocalAngularVelocity();
    float CurrentSpeedRatio();
    float TurretRotationZoomSpeedQualifier() const;
    // Degrees per second.
    float TurretRotationSpeed() const;
    engine::Vector3 IndicatorPointPosition() const;
    VariablesCollectionData* VariablesCD() const { return variablesCD.get(); }

    // --- Property keys, layers and masks (vehicle_controller_membership.cpp) ---
    void SetPropertyKeys();
    void SetMembership();
    void ResetMasks();
    engine::Routine ResetMasksAsync();
    std::int32_t HitMask() const { return hitMask; }
    std::int32_t OwnLayer() const { return ownLayer; }
    void SetOwnLayer(std::int32_t value) { ownLayer = value; }
    std::int32_t HitExceptSelfLayer() const { return m_hitExceptSelfLayer; }
    void SetHitExceptSelfLayer(std::int32_t value) { m_hitExceptSelfLayer = value; }
    std::int32_t EnemyLayerMask() const { return enemyLayerMask; }
    void SetEnemyLayerMask(std::int32_t value) { enemyLayerMask = value; }
    std::int32_t OthersLayerMask() const { return othersLayerMask; }
    AimingController* GetAimingController() const { return aimingController.get(); }

    // --- Bots (vehicle_controller_bots.cpp) ---
    void SetStartBotProperties();
    void CheckAllBotStats();
    void CheckBotStat(std::string_view key, std::int32_t& statistic);
    void TryGetBotParams();
    engine::Routine ForgetPropsChanged();
    virtual void ReanimateBot();

    // --- Consumables (vehicle_controller_consumables.cpp) ---
    void InitConsumables(const std::vector<std::pair<std::int32_t, std::int32_t>>& inventory);
    BattleConsumable* GetConsumable(std::int32_t id) const;
    BattleConsumable* SuperWeaponBC() const;
    bool UseConsumable(std::int32_t id);
    bool UseConsumableByIndex(std::int32_t index);
    bool UseSuperWeaponByIndex(std::int32_t index);
    bool UseItem(std::string_view /*itemName*/) { return true; }
    virtual engine::Vector3 GetConsumableInstantiatePosition(std::string_view templateName);

    // --- Hooks of the vehicle kinds ---
    void OnNetSerializeView(net::NetStream& /*stream*/, const net::MessageInfo& /*info*/) override {}
    virtual float TurretRotationSpeedQualifier() const;
    virtual bool IsCrashing() const { return false; }
    virtual void SetIsCrashing(bool) {}
    virtual ShellType DefaultShellType() const { return ShellType::Usual; }
    virtual engine::Transform* Turret() const { return nullptr; }
    virtual void SetTurret(engine::Transform* value) { turret = value; }
    virtual engine::Transform* ShotPoint() const { return nullptr; }
    virtual void SetShotPoint(engine::Transform* value) { shotPoint = value; }
    virtual engine::Transform* CannonEnd() const { return nullptr; }
    virtual engine::Vector3 TargetPoint() const;
    virtual engine::Vector3 Velocity();
    virtual engine::Vector3 AngularVelocity();
    virtual float CurrentSpeed();
    virtual BotAI* GetBotAI() const { return nullptr; }
    virtual float OdometerRatioLegacy() const = 0;
    virtual float SpeedRatioLegacy() const = 0;
    virtual float MaxShootAngle() const = 0;
    virtual float CorrectionTime() const = 0;
    virtual bool NeedCorrectAimY() const = 0;
    virtual bool IsRequireSecondaryFire() const { return false; }
    virtual float YAxisAcceleration() const { return 0.0f; }
    virtual float XAxisAcceleration() const { return 0.0f; }
    virtual engine::Vector3 IndicatorDeltaOffset() const { return {}; }
    virtual engine::Transform* IndicatorPoint() const { return nullptr; }
    virtual engine::GameObject* CritZones() const { return nullptr; }
    virtual engine::GameObject* Bumper() const { return nullptr; }
    virtual float VertAimCapture() const { return 20.0f; }
    virtual float HorizAimCapture() const { return 0.1f; }
    virtual float MaxAimDistance() const { return 500.0f; }
    virtual engine::Routine ParametersRegistration();
    virtual void AnimateClone() {}
    virtual void StoreCloneRotation() {}
    virtual void MovePlayer() = 0;
    virtual bool PrimaryFire() = 0;
    virtual float GetHeating(ShellType /*shellType*/) const { return 0.0f; }
    virtual float GetCooling(ShellType /*shellType*/) const { return 0.0f; }
    virtual void OnIamMaster(EventId id, EventInfo* info);
    virtual void OnSwitchMasterFromMe(EventId id, EventInfo* info);
    virtual void UpdateBotPrefabs() = 0;
    virtual void BoundPointsToList(std::vector<engine::Vector3>& /*points*/) {}
    virtual void OurVehicleTakeDamage() {}
    virtual void StartBurst() {}
    virtual void StopBurst() {}
    virtual void OnMainTankAppeared(EventId id, EventInfo* info);
    virtual void OnMaxSpeedChanged() {}

    // --- Stored and battle fields ---
    std::int32_t id = 0;
    std::shared_ptr<TankData> data;
    std::shared_ptr<PlayerStat> statistics;
    std::shared_ptr<const ConsumableInfo> SuperWeaponInfo;
    double kickBotAt = 0.0;
    float FreezMoveClone = 0.0f;

    float maxSpeed = 5.0f;
    engine::Vector3 centerOfMass;
    bool continuousFire = false;
    float shotCorrection = 0.3f;
    float turretRotationSpeedQualifier = 0.03f;
    float rotationSpeedQualifier = 1.2f;
    std::shared_ptr<VariablesCollectionData> variablesCD;

    bool PrimaryFireIsOn = false;
    bool SecondaryFireIsOn = false;
    bool burst = false;
    engine::Vector3 targetPosition;
    bool targetAimed = false;

    bool isAvailable = true;
    bool isExploded = false;
    bool isLockedAvailability = false;
    bool visible = false;
    bool m_isInitialized = false;
    float inactivityTime = 0.0f;

    engine::Ref<physics::Rigidbody> rb;
    engine::Vector3 correctPosition;
    engine::Vector3 correctVelocity;
    engine::Quaternion correctRotation;
    float correctTurretAngle = 0.0f;
    engine::Vector3 storedVehiclePosition;
    float odometer = 0.0f;
    double interpolationBackTime = 0.6;
    std::array<State, kBufferedStates> m_BufferedState{};
    std::int32_t m_TimestampCount = 0;

    engine::Transform* turret = nullptr;
    engine::Transform* shotPoint = nullptr;
    std::int32_t turretTouchId = -1;
    engine::Vector2 turretTouchCenter;

    std::int32_t hitMask = 0;
    std::int32_t ownLayer = 0;
    std::int32_t enemyLayerMask = 0;
    std::int32_t othersLayerMask = 0;
    std::int32_t terrainLayer = 0;
    BoundsVertZone CritZonePlace = BoundsVertZone::None;

    std::string KeyForHealth, KeyForScore, KeyForKills, KeyForDeaths, KeyForAttack, KeyForRoF, KeyForSpeed,
        KeyForMaxArmor, KeyForRegen, KeyForShield, KeyForDamageRatio;

    std::vector<engine::Ref<render::Renderer>> renderers;
    engine::Vector3 indicatorDelta;
    // By consumable id, in the battle inventory's order.
    std::vector<std::pair<std::int32_t, std::shared_ptr<BattleConsumable>>> consumables;

protected:
    void Awake() override;
    void OnDestroy() override;

    void OnNewLayerInTeamMask(EventId id, EventInfo* info);
    void OnOffLayerInTeamMask(EventId id, EventInfo* info);
    void RoomPropsChanged(EventId id, EventInfo* info);

private:
    net::NetworkView netView;
    std::shared_ptr<AimingController> aimingController;
    std::int32_t m_hitExceptSelfLayer = 0;
    // The rigid body's mass before the first take-over: each take-over scales from it.
    float m_massBeforeTakeOver = -1.0f;
    CachedValueFrame<bool> cachedIsMine;
    CachedValueFrame<bool> cachedIsMain;
};
