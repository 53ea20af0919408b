// `VehicleController`: the base of every battle vehicle. One instance lives on every client for
// every vehicle of the room: the client that owns the vehicle's network view (the player's own
// client, the master for a bot) drives it; every other client holds a copy. It holds the vehicle's
// record and score row, its statistics with their clamps (vehicle_controller_parameters.cpp), its
// property keys, layers and masks (vehicle_controller_membership.cpp), the take-over of bots and
// their statistics (vehicle_controller_bots.cpp), its consumables (vehicle_controller_consumables.cpp),
// its set-up, availability and destruction (vehicle_controller_setup.cpp), the state stream
// (vehicle_controller_stream.cpp), hits and damage (vehicle_controller_damage.cpp), per-frame upkeep
// and respawn (vehicle_controller_upkeep.cpp), effects (vehicle_controller_effects.cpp), bonuses
// (vehicle_controller_bonuses.cpp) and sounds and looks (vehicle_controller_looks.cpp). Hooks of the
// vehicle kinds are the virtual members; those without a base body every kind supplies. Owned by its
// object; main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/bounds.h"
#include "platform/engine/cancellation.h"
#include "platform/engine/object_template.h"
#include "platform/engine/quaternion.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/engine/task.h"
#include "platform/engine/vector2.h"
#include "platform/engine/vector3.h"
#include "platform/net/network_view.h"
#include "platform/physics/raycast_hit.h"
#include "src/battle_state/effect_parameter_type.h"
#include "src/battle_state/shell_type.h"
#include "src/core/cached_value_frame.h"
#include "src/core/enum_names.h"
#include "src/core/event_id.h"
#include "src/data/bonus_type.h"
#include "src/fx/audio/sound_enums.h"
#include "src/fx/effects/effect_pool_dispatcher.h"
#include "src/fx/effects/vehicle_settings.h"
#include "src/vehicles/base/battle_item_kind.h"

namespace engine {
class Animation;
}
namespace render {
class Renderer;
class Mesh;
}
namespace physics {
class Rigidbody;
class Collider;
}
namespace nav {
class NavMeshObstacle;
}
namespace audio {
class AudioSource;
}
class Weapon;
class GunShellInfo;
class VehicleEffect;
class TankIndicator;
class VehicleMarker;
class VehicleBodykit;
class SoundsCollectionData;
class AudioSourceInsert;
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
    // A newbie's attack is divided by it (`GameManager`'s damage constant).
    static constexpr float NEWBIE_DAMAGE_RATIO = 2.0f;
    static constexpr ShellType DEFAULT_SHELL_TYPE = ShellType::Usual;
    static constexpr std::size_t kBufferedStates = 20;
    static constexpr std::size_t kAimPointsCapacity = 50;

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
    VariablesCollectionData* VariablesCD() const { return vehicleSettings.variablesCD.get(); }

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

    // --- Set-up, availability and destruction (vehicle_controller_setup.cpp) ---
    // The set-up sequence; the battle flow awaits it. Ends quietly when the object goes meanwhile.
    virtual engine::Task<> OnNetInstantiate(net::MessageInfo info);
    bool IsAvailable() const { return isAvailable; }
    void SetIsAvailable(bool value);
    // Applies `isAvailable`: layer, physics, obstacle, sounds, indicator, event 205.
    virtual void ApplyAvailability();
    // An exploded copy ignores streamed availability for a second of real time.
    engine::Routine LockAvailabilityAsync();
    void Subscriptions();
    void Unsubscriptions();
    void RegisterForNet();
    void FillVehicleData();

    // --- State stream (vehicle_controller_stream.cpp) ---
    void OnNetSerializeView(net::NetStream& stream, const net::MessageInfo& info) override;
    // Shows a copy where its owner was `interpolationBackTime` ago.
    virtual void MoveClone();
    bool IsRespawned() const;
    void ForgetBufferedStates();

    // --- Hits, damage and explosion (vehicle_controller_damage.cpp) ---
    virtual void CollectBoundColliders();
    // Appends the enabled, active colliders below `root` that are not bound yet.
    void AddBoundCollidersUnder(engine::Transform* root);
    // The box around every bound collider; a zero box at the vehicle (one warning) without one.
    engine::Bounds GetEntireAimBounds() const;
    BoundsVertZone DetermineColliderPlace(const physics::Collider& collider) const;
    static bool TryGetHitTarget(const physics::RaycastHit& hit, VehicleController*& vehicle);
    // Whether the gun reaches the point a camera ray hit.
    virtual bool CheckHitPoint(const physics::RaycastHit& hit, AimPointInfo& aimPoint);
    // The damage this vehicle takes from one hit of `attack`.
    virtual std::int32_t CalcDamage(std::int32_t attack, bool critHit);
    void OnShellHit(EventId id, EventInfo* info);
    virtual void OnVehicleTakesDamage(EventId id, EventInfo* info);
    // Whether the damage intake announces the kill (504) once the armour is gone.
    virtual bool AnnouncesKillOnDamage() const { return true; }
    virtual void Explode();
    void OnVehiceExploded(EventId id, EventInfo* info);
    void SetNavMeshObstacle();
    // Writes the armour under the health key: a bot's room property, a player's "hl".
    void PublishHealth();
    const std::vector<engine::Ref<physics::Collider>>& BoundColliders() const { return boundColliders; }
    nav::NavMeshObstacle* SelfObstacle() const;

    // --- Upkeep and respawn (vehicle_controller_upkeep.cpp) ---
    void MarkActivity(std::string_view cause);
    void StoreVehiclePosition();
    void MakeRespawn(bool restoreLife, bool firstTime);
    void MakeRespawn(engine::Vector3 position, engine::Quaternion rotation, bool restoreLife);
    void MakeRespawnForced(bool restoreLife);
    // The receiver of the remote call "Respawn" on every client.
    virtual void Respawn(engine::Vector3 position, engine::Quaternion rotation, bool restoreLife);
    void RemoveAllItems();
    void OnReconnect(EventId id, EventInfo* info);
    Weapon* GetWeapon(ShellType type) const;

    // --- Effects and regeneration (vehicle_controller_effects.cpp) ---
    // Owner only: puts a copy under a new id on every client (event 1100).
    void ApplyEffect(const VehicleEffect& effect);
    // An arriving effect: prolongs, joins or replaces; true when the panel needs a new cell.
    bool FixateEffect(const std::shared_ptr<VehicleEffect>& effect);
    virtual void EffectItself(const std::shared_ptr<VehicleEffect>& effect, bool inverted);
    void TakeEffectAway(std::int32_t effectId);
    void UpdateEffects();
    void CancelAllEffects();
    void CancelAllEffectsForUI_ID(std::int32_t uiId);
    std::shared_ptr<VehicleEffect> FindRelatedEffect(const std::shared_ptr<VehicleEffect>& effect) const;
    const std::map<std::int32_t, std::shared_ptr<VehicleEffect>>& Effects() const { return effects; }
    engine::Routine RegenerationAsync();

    // --- Bonuses (vehicle_controller_bonuses.cpp) ---
    void TakeBonus(BonusType type, std::int32_t amount);
    virtual void TakeExperienceBonus(std::int32_t amount);
    virtual void TakeGoldBonus(std::int32_t amount);
    virtual void TakeSilverBonus(std::int32_t amount);
    virtual void TakeHealthBonus();
    virtual void TakeFuelBonus();
    virtual void TakeGoldRushBonus();

    // --- Sounds, looks and body parts (vehicle_controller_looks.cpp) ---
    // Start or stop the vehicle's source of that sound type; the flag changes nothing.
    void AudioSourcesPlay(SoundsCollectionEnum type, bool checkIsPlaying);
    void AudioSourcesStop(SoundsCollectionEnum type, bool checkIsPlaying);
    virtual void SetEngineAudio();
    virtual void SetTurretAudio();
    // t from 0 (idle) to 1 (full).
    virtual void SetEngineNoise(float t);
    virtual void PlayExplosionSound();
    virtual void PlayExplosionEffect();
    // The hierarchy's layer, with the bumper's and the crit zones' own rule.
    void SetLayerForObjectAndChildrens(std::int32_t layer);
    bool HasCamouflage() const;
    bool HasSticker() const;
    void RefreshRenderers();
    bool IsMarked() const;
    void SetIsMarked(bool value);
    virtual engine::Transform* Body();
    virtual engine::Transform* BodyMeshTransform();
    virtual engine::Transform* ForCam();
    virtual void SetForCam(engine::Transform* value) { forCam = value; }
    audio::AudioSource* EngineAudio() const;
    audio::AudioSource* TurretAudio() const;
    void OnStartTurretRotation(EventId id, EventInfo* info);
    void OnStopTurretRotation(EventId id, EventInfo* info);
    void OnBattleSettingsSubmited(EventId id, EventInfo* info);
    void OnBattleVehicleMaterialsChanged(EventId id, EventInfo* info);
    void OnBattleStickerDrawn(EventId id, EventInfo* info);

    // --- Aim and inputs (vehicle_controller_aiming.cpp) ---
    // The aiming controller's target when there is one, else `target`.
    VehicleController* Target() const;
    void SetTarget(VehicleController* value) { target = value; }
    bool TargetAimed() const { return Target() != nullptr; }
    std::int32_t TargetId() const;
    engine::Vector3 TargetPosition() const;
    void SetTargetPosition(engine::Vector3 value) { targetPosition = value; }
    // The aiming controller's own flag; false without one.
    bool CritZoneAimed() const;
    const AimPointInfo& AimPoint() const { return aimPointInfo; }
    void SetAimPoint(const AimPointInfo& value) { aimPointInfo = value; }
    // Unmarks the old target and marks the new one (players' vehicles only).
    void SetNewAimPointInfo(const AimPointInfo& aimPoint);
    // Drops the target: gun sight hidden, event 1700 with false.
    virtual void ResetGunsight();
    // `TargetPosition` in the target's own frame, as consumables send it; the world position when
    // there is no target to be local to.
    engine::Vector3 AimPointLocalToTarget() const;
    // The own vehicle's handlers: its kill (504) leaves the zoom and drops the target; the target
    // leaving the battle (109) is dropped.
    virtual void OnTankKilledForMain(EventId id, EventInfo* info);
    void OnVehLeavesForMain(EventId id, EventInfo* info);
    // The capsule sweep along the gun for the nearest enemy it may hit.
    void OutdatedAiming();
    // The movement axes, each read at most once a frame.
    virtual float XAxisControl();
    virtual float YAxisControl();
    virtual float XAxisAltControl();
    virtual float YAxisAltControl();

    // --- Turret and fire input (vehicle_controller_turret.cpp) ---
    // The turret's step of this frame in degrees, from the axis "Turret Rotation".
    virtual float TurretAxisControl();
    // Turns the turret by the axis or back to straight ahead; events 139 and 140 on changes.
    virtual void TurretRotation();
    bool TurretCentering() const { return turretCentering; }
    void SetTurretCentering(bool value) { turretCentering = value; }
    virtual bool FireButtonPressed();
    virtual bool IsRequirePrimaryFire();

    // --- Hooks of the vehicle kinds ---
    virtual float TurretRotationSpeedQualifier() const;
    virtual bool IsCrashing() const { return false; }
    virtual void SetIsCrashing(bool) {}
    virtual ShellType DefaultShellType() const { return ShellType::Usual; }
    virtual engine::Transform* Turret() const { return nullptr; }
    virtual void SetTurret(engine::Transform* value) { turret = value; }
    virtual engine::Transform* ShotPoint() const { return nullptr; }
    virtual void SetShotPoint(engine::Transform* value) { shotPoint = value; }
    // Where a battle item of that kind leaves the vehicle; `ShotPoint` unless the kind has its own.
    virtual engine::Transform* GetShotPoint(BattleItemKind /*item*/) { return ShotPoint(); }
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
    // The owner's aim each frame (players only): the aiming controller's, else `OutdatedAiming`.
    virtual void Aiming();
    virtual void OnTargetAimed(EventId /*id*/, EventInfo* /*info*/) {}
    virtual engine::Transform* LookPoint() const { return lookPoint.Get(); }
    virtual void SetLookPoint(engine::Transform* value) { lookPoint = value; }
    virtual engine::Transform* CameraEndPoint() const { return cameraEndPoint.Get(); }
    virtual void SetCameraEndPoint(engine::Transform* value) { cameraEndPoint = value; }
    virtual void AnimateClone() {}
    virtual void StoreCloneRotation() {}
    virtual void MovePlayer() = 0;
    virtual bool PrimaryFire() = 0;
    // Vehicle kinds with a secondary weapon replace it; calling the base's is a fault of the caller
    // (throws std::logic_error).
    virtual void SecondaryFire(ShellType shellType, std::int32_t targetId, engine::Vector3 aimPointLocalToTarget);
    // The child transform at `path` below the vehicle; `ShotPoint`, with an error line, without one.
    engine::Transform* FindShotPoint(std::string_view path);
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

    bool PrimaryFireIsOn = false;
    bool SecondaryFireIsOn = false;
    bool burst = false;
    engine::Vector3 targetPosition;
    engine::Ref<VehicleController> target;
    AimPointInfo aimPointInfo;
    std::vector<AimPointInfo> aimPoints;
    std::array<physics::RaycastHit, 32> aimingHits{};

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
    float lastTurretLocalRotationY = 0.0f;
    bool isTurretIdleFrameBefore = false;
    bool turretCentering = false;
    engine::Vector3 storedVehiclePosition;
    float odometer = 0.0f;
    double interpolationBackTime = 0.6;
    std::array<State, kBufferedStates> m_BufferedState{};
    std::int32_t m_TimestampCount = 0;

    // Found by path on first use by the vehicle kinds' getters.
    mutable engine::Transform* turret = nullptr;
    mutable engine::Transform* shotPoint = nullptr;
    std::int32_t turretTouchId = -1;
    engine::Vector2 turretTouchCenter;

    std::int32_t hitMask = 0;
    std::int32_t ownLayer = 0;
    std::int32_t enemyLayerMask = 0;
    std::int32_t othersLayerMask = 0;
    // The "Terrain" layer's index, shared by every vehicle; the first ground vehicle set up finds it.
    static inline std::int32_t terrainLayer = 0;
    BoundsVertZone CritZonePlace = BoundsVertZone::None;

    std::string KeyForHealth, KeyForScore, KeyForKills, KeyForDeaths, KeyForAttack, KeyForRoF, KeyForSpeed,
        KeyForMaxArmor, KeyForRegen, KeyForShield, KeyForDamageRatio;

    std::vector<engine::Ref<render::Renderer>> renderers;
    engine::Vector3 indicatorDelta;
    engine::Vector3 CameraTranslationAxis;
    std::shared_ptr<render::Mesh> BodyMesh;
    engine::Bounds BodyMeshBounds;
    float MaxShootAngleCos = 1.0f;

    std::map<ShellType, std::shared_ptr<Weapon>> weapons;
    std::shared_ptr<const GunShellInfo> primaryShellInfo;
    std::shared_ptr<const GunShellInfo> secondaryShellInfo;
    std::map<std::int32_t, std::shared_ptr<VehicleEffect>> effects;
    std::vector<std::int32_t> effectsToCancel;
    std::map<std::string, std::int32_t> items;
    std::shared_ptr<TankIndicator> indicator;
    engine::Ref<VehicleMarker> vehicleMarker;
    VehicleBodykit* bodykitController = nullptr;
    engine::CancellationSource cts;
    bool changingVehicleMaterialTask = false;
    net::ObjectArray instantiationData;
    std::int32_t superWeaponId = 0;

    VehicleSettings vehicleSettings;
    std::shared_ptr<const SoundsCollectionData> soundsCD;
    std::map<SoundsCollectionEnum, std::shared_ptr<AudioSourceInsert>> audioSources;
    audio::AudioClipPtr engineSound;
    audio::AudioClipPtr turretRotationSound;
    audio::AudioClipPtr explosionSound;
    audio::AudioClipPtr respawnSound;
    audio::AudioClipPtr shotSound;
    audio::AudioClipPtr blowSound;
    EffectPoolDispatcher::TemplatePtr shotPrefab;
    EffectPoolDispatcher::TemplatePtr hitPrefab;
    engine::Ref<engine::Animation> shootAnimation;
    EffectPoolDispatcher::TemplatePtr explosionEffect;
    std::vector<engine::Transform*> shootEffectPoints;
    // Set on the template: what the battle camera looks at, and its far point beside the turret's
    // "ForCamera".
    engine::Ref<engine::Transform> lookPoint;
    engine::Ref<engine::Transform> cameraEndPoint;
    engine::Transform* forCam = nullptr;
    engine::Transform* body = nullptr;
    engine::Transform* bodyMeshTransform = nullptr;
    // By consumable id, in the battle inventory's order.
    std::vector<std::pair<std::int32_t, std::shared_ptr<BattleConsumable>>> consumables;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // A looping source on `object` with linear roll-off and no Doppler effect.
    static audio::AudioSource* AddLoopSource(engine::GameObject& object, audio::AudioClipPtr clip, float volume,
                                             float maxDistance);
    void SetEngineAudioSource(audio::AudioSource* source);
    void SetTurretAudioSource(audio::AudioSource* source);

    void OnNewLayerInTeamMask(EventId id, EventInfo* info);
    void OnOffLayerInTeamMask(EventId id, EventInfo* info);
    void RoomPropsChanged(EventId id, EventInfo* info);

private:
    // One state read off the stream; false (logged) when an item is missing, mistyped or not finite.
    bool ReadState(net::NetStream& stream, State& state);
    // Registers the remote call "Respawn" on the view.
    void RegisterRespawnCall();
    // The looping and one-shot sources of the sound collection's static items under "Audio".
    void CreateStaticSoundSources();
    // The upkeep's battle inputs of the local player's own vehicle.
    void ReadConsumableInputs();
    // Centring on request, the turret's turn and primary fire with its bursts.
    void TurretAndFireInputs();

    net::NetworkView netView;
    std::vector<engine::Ref<physics::Collider>> boundColliders;
    engine::Ref<nav::NavMeshObstacle> selfObstacle;
    engine::Ref<audio::AudioSource> engineAudio;
    engine::Ref<audio::AudioSource> turretAudio;
    engine::RoutineHandle regeneration{};
    mutable bool m_noBoundsWarned = false;
    bool m_removed = false;
    std::shared_ptr<AimingController> aimingController;
    std::int32_t m_hitExceptSelfLayer = 0;
    // The rigid body's mass before the first take-over: each take-over scales from it.
    float m_massBeforeTakeOver = -1.0f;
    CachedValueFrame<bool> cachedIsMine;
    CachedValueFrame<bool> cachedIsMain;
    CachedValueFrame<float> cachedXAxis;
    CachedValueFrame<float> cachedYAxis;
    CachedValueFrame<float> cachedXAltAxis;
    CachedValueFrame<float> cachedYAltAxis;
};
