/*
 * Moves and aims a ship in two loops that share the rudder and throttle fractions accelerationX
 * and accelerationY. In the physics step, MovePlayer turns gear and helm into those fractions,
 * then into hull tilt, engine sound and body velocities, so its calls depend on their order. In
 * the frame update, the main turret follows a target or the look point and decides whether the
 * player's gun may fire, while the splash reads accelerationY. Set-up reads the tuning and creates
 * the water effects after the base class has finished, and Respawn brings gear, fractions and
 * remembered target back to rest.
 */
#include "src/vehicles/air_sea/ship_controller.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "platform/engine/animation.h"
#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/engine/instantiate.h"
#include "platform/engine/mathf.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/mesh.h"
#include "platform/render/particle_system.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/core/help_tools.h"
#include "src/core/input.h"
#include "src/core/kroval_math_f.h"
#include "platform/engine/layer_mask.h"
#include "src/fx/audio/audio_source_insert.h"
#include "src/core/transform_extensions.h"
#include "src/core/upward_link.h"
#include "src/data/game.h"
#include "src/data/game_titles.h"
#include "src/data/profile_info.h"
#include "src/fx/scenery/prefabs_collection_data.h"
#include "src/vehicles/base/battle_camera_state.h"
#include "src/vehicles/base/tank_data.h"
#include "src/vehicles/base/variables_collection_data.h"
#include "src/vehicles/base/vehicle_hud_services.h"
#include "src/vehicles/parts/transform_validate.h"

KR_DERIVED_COMPONENT(ShipController, VehicleController);

namespace {

constexpr const char* kTurretName = "Turret";
// A fraction of top speed, not a speed: at a top speed of 20 it stands for 0.1.
constexpr float kMinThrottleStep = 0.005f;
// Forward speeds up to this are written as zero, so a ship in neutral does not creep on a small
// remainder.
constexpr float kStillSpeed = 0.05f;
// Metres a second above which a ship under way counts as played.
constexpr float kSailingSpeed = 0.01f;
// Degrees between the heading and the drift beyond which the ship's sideways slide is taken away.
constexpr float kDriftAngle = 5.0f;
// Turns RotationSpeed() into the yaw rate of the body: top speed 20, qualifier 1 and full rudder
// give 20 * 0.03 = 0.6.
constexpr float kTurnRateScale = 0.03f;
// Serves both as the smallest turret yaw change that counts as turning and as the smallest axis
// value that counts as input.
constexpr float kIdleTolerance = 1e-6f;
constexpr float kCentredYaw = 0.01f;
// Applied per call without delta time: each call that turns the turret closes half of the
// remaining gap.
constexpr float kCameraEase = 0.5f;

void LogUnknown(BattleItemKind item, const char* what) {
    engine::Debug::LogError(fmt::format("Unknown {0} = {1} for {2}!", "BattleItem", EnumNames::Name(item), what));
}

bool Approximately(float a, float b) { return engine::Mathf::Approximately(a, b); }

}  // namespace

ShipController::ShipController() : player3dCollision(COLLISION_COOL_DOWN) {}

void ShipController::ReadTuning() {
    const VariablesCollectionData* values = VariablesCD();
    if (values == nullptr) {
        engine::Debug::LogError("[ShipController] the ship has no tuning collection: it keeps neutral and level");
        // A default Tuning has a gear range of 0 to 0, so ShiftGear clamps each shift back to
        // neutral, and its zero steps and tilts leave throttle, rudder and hull at rest.
        tuning = {};
        return;
    }
    using F = VariablesCollectionFloatEnum;
    using R = VariablesCollectionRangeEnum;
    tuning.rotationSpeedQualifier = values->Item(F::RotationSpeedQualifier, 0.0f);
    tuning.turretRotationSpeedQualifier = values->Item(F::TurretRotationSpeedQualifier, 0.0f);
    tuning.countShootShell = values->Item(F::CountShootShell, 0.0f);
    tuning.delayShootShell = values->Item(F::DelayShootShell, 0.0f);
    tuning.forCamFarZ = values->Item(F::ForCamFarZ, 0.0f);
    tuning.forCamNearZ = values->Item(F::ForCamNearZ, 0.0f);
    tuning.shipTurretSpeedRotation = values->Item(F::ShipTurretSpeedRotation, 0.0f);
    tuning.stepAccelY = values->Item(F::StepAccelY, 0.0f);
    tuning.stepAccelX = values->Item(F::StepAccelX, 0.0f);
    tuning.maxTiltAngleZ = values->Item(F::MaxTiltAngleZ, 0.0f);
    tuning.lastTargetTime = values->Item(F::LastTargetTime, 0.0f);
    tuning.ratioDeltaRotationShipTurrets = values->Item(F::RatioDeltaRotationShipTurrets, 0.0f);
    tuning.isBurstOnlyEffects = values->Item(VariablesCollectionBoolEnum::IsBurstOnlyEffects, false);
    tuning.centerOfMass = values->Item(VariablesCollectionVector3Enum::CenterOfMass, engine::Vector3::zero());
    // The range lookup yields a pointer that is dereferenced at once, so the fallback has to be a
    // real object and not null.
    static const Kroval::Range::Range kNone{0.0f, 0.0f};
    tuning.countGear = *values->Item(R::CountGear, &kNone);
    tuning.maxTiltAngleX = *values->Item(R::MaxTiltAngleX, &kNone);
}

// --- Points ---

engine::Transform* ShipController::GetShotPoint(BattleItemKind item) {
    switch (item) {
        // RotationShipTurrets pitches this same cannon transform, so a shell that takes the
        // point's rotation leaves along the barrel.
        case BattleItemKind::None: return PointOrCannonEnd(InnerTransformEnum::ShipCannon);
        case BattleItemKind::Torpedo: return transform();
        case BattleItemKind::ATGWMissile: return PointOrCannonEnd(InnerTransformEnum::ShipRocketCannon);
        default: LogUnknown(item, "shot points"); return CannonEnd();
    }
}

engine::Transform* ShipController::GetShotEffectPoint(BattleItemKind item) {
    switch (item) {
        case BattleItemKind::None: return PointOrCannonEnd(InnerTransformEnum::ShipCannonEnd);
        case BattleItemKind::Torpedo: return transform();
        case BattleItemKind::ATGWMissile: return PointOrCannonEnd(InnerTransformEnum::ShipRocketCannonEnd);
        default: LogUnknown(item, "shot effect points"); return CannonEnd();
    }
}

// The chain ends at the ship's own transform: a kind absent from the settings gives CannonEnd(),
// which falls back to transform() in turn.
engine::Transform* ShipController::PointOrCannonEnd(InnerTransformEnum kind) const {
    if (engine::Transform* point = vehicleSettings[kind]) return point;
    return CannonEnd();
}

engine::Transform* ShipController::Turret() const {
    // The found child is cached, and the search is repeated on each call for as long as it finds
    // nothing.
    if (turret == nullptr) turret = transform()->Find(kTurretName);
    return turret;
}

engine::Transform* ShipController::ShotPoint() const {
    if (engine::Transform* point = vehicleSettings[InnerTransformEnum::ShotPoint]) return point;
    return CannonEnd();
}

engine::Transform* ShipController::CannonEnd() const {
    if (engine::Transform* end = vehicleSettings[InnerTransformEnum::CannonEnd]) return end;
    return transform();
}

engine::Transform* ShipController::Body() {
    if (body == nullptr) body = transform()->Find("Animator_Jiggle/Body");
    // Models without the animated hierarchy keep their hull under "Mesh". With neither child the
    // result is null, which Attitude and BoundPointsToList check for.
    if (body == nullptr) body = transform()->Find("Mesh");
    return body;
}

engine::Transform* ShipController::BodyMeshTransform() {
    if (bodyMeshTransform == nullptr) bodyMeshTransform = transform()->Find("Animator_Jiggle/Body/Mesh_Body");
    if (bodyMeshTransform == nullptr) bodyMeshTransform = Body();
    return bodyMeshTransform;
}

engine::Transform* ShipController::ForCam() { return vehicleSettings[InnerTransformEnum::ForCam]; }
engine::Transform* ShipController::LookPoint() const { return vehicleSettings[InnerTransformEnum::LookPoint]; }
engine::Transform* ShipController::CameraEndPoint() const { return vehicleSettings[InnerTransformEnum::CameraEndPoint]; }

// --- Inputs ---

float ShipController::XAxisControl() {
    if (Kroval::Input::GetButton("Steering Left")) return -1.0f;
    if (Kroval::Input::GetButton("Steering Right")) return 1.0f;
    return 0.0f;
}

float ShipController::YAxisControl() {
    if (Kroval::Input::GetButtonDown("Downshift")) return -1.0f;
    if (Kroval::Input::GetButtonDown("Upshift")) return 1.0f;
    return 0.0f;
}

bool ShipController::IsRequirePrimaryFire() {
    if (!PrimaryFireIsOn || !FireButtonPressed()) return false;
    // A bot needs only the fire button: the open-window test and the astern gate below hold for
    // people alone.
    if (IsBot()) return true;
    if (UpwardLink<VehicleHudServices>::Get().IsWindowOnScreen()) return false;
    return canUsePrimaryFire;
}

// Uses the top speed and not the current one, so the rudder also turns a ship that lies still.
float ShipController::RotationSpeed() const { return MaxSpeed() * tuning.rotationSpeedQualifier * accelerationX; }

void ShipController::SetCanUsePrimaryFire(bool value) {
    // RotationShipTurrets calls this every frame for the player's ship, so without this test the
    // event would go out each frame and not just on a change.
    if (value == canUsePrimaryFire) return;
    canUsePrimaryFire = value;
    if (!IsMain()) return;
    EventInfo_B changed(value);
    Dispatcher::Send(EventId::CanUseWeapon, &changed, Dispatcher::EventTargetType::Local);
}

// --- Motion ---

void ShipController::FixedUpdate() {
    // This local is the rigidbody and hides the member of the same name, which caches the hull
    // transform for Body().
    physics::Rigidbody* body = rb.Get();
    if (NetView().ViewId == 0 || !isAvailable || !IsMine() || body == nullptr) return;
    // StepThrottle derives the throttle from the body's velocity and WriteVelocities writes it
    // back, so a NaN let through here would spread into the ship's own state.
    if (TransformValidate::IsNaNinRigidbody(*gameObject(), *body)) return;
    MovePlayer();
}

// The order matters: the gear sets the wanted throttle, throttle and rudder give curSpeed and
// curMaxRotationSpeed, and WriteVelocities comes after both. The ownership and body tests are
// repeated because this method is public and can be reached without FixedUpdate.
void ShipController::MovePlayer() {
    physics::Rigidbody* body = rb.Get();
    if (!IsMine() || !isAvailable || body == nullptr) return;
    const float dt = engine::Time::deltaTime();
    body->SetCenterOfMass(tuning.centerOfMass);
    ShiftGear(IsMain());
    StepThrottle(dt);
    StepRudder(dt);
    const float top = MaxSpeed();
    // The throttle was just measured from the body and moved by one step: at top speed 20, a body
    // at 10 with a step of 0.004 gives 0.504 * 20 = 10.08.
    curSpeed = top * accelerationY;
    // A ship left sailing in its gear is played, as a driven vehicle is, though the helm rests.
    if (std::fabs(curSpeed) > kSailingSpeed) MarkActivity("sailing");
    curMaxRotationSpeed = UpwardLink<BattleCameraState>::Get().IsZoomed() ? ZoomRotationSpeed() : RotationSpeed();
    // Engine load is the throttle plus half of the turning share: half throttle with full rudder
    // and a qualifier of 0.4 gives 0.5 + 0.5 * 0.4 = 0.7. A top speed of zero would divide by
    // zero, so the sound is then left as it was.
    if (top > 0.0f) SetEngineNoise(std::fabs(curSpeed / top) + 0.5f * std::fabs(curMaxRotationSpeed / top));
    Attitude();
    WriteVelocities();
    StoreVehiclePosition();
}

void ShipController::ShiftGear(bool own) {
    const std::int32_t before = currentGear;
    const float shifted = static_cast<float>(currentGear + static_cast<std::int32_t>(YAxisControl()));
    // A shift beyond either end is clamped back, which leaves the gear equal to `before`, so a
    // press in the highest gear sends no event.
    currentGear = static_cast<std::int32_t>(tuning.countGear.Clamp(shifted));
    if (!own || currentGear == before) return;
    MarkActivity("gear");
    // The event carries the gear and the end of the range on its side: with a range of -1 to 4,
    // gear 2 sends (2, 4), gear -1 sends (-1, -1) and neutral sends (0, 0).
    const float bound = currentGear >= 1 ? tuning.countGear.Max() : (currentGear < 0 ? tuning.countGear.Min() : 0.0f);
    EventInfo_II switched(currentGear, static_cast<std::int32_t>(bound));
    Dispatcher::Send(EventId::GearSwitched, &switched, Dispatcher::EventTargetType::Local);
}

void ShipController::StepThrottle(float dt) {
    const physics::Rigidbody* body = rb.Get();
    const float top = MaxSpeed();
    // Measured afresh from the real velocity in every step, so a hull slowed by a collision loses
    // throttle and has to build it up again.
    accelerationY = top > 0.0f ? engine::Vector3::Dot(body->velocity(), transform()->forward()) / top : 0.0f;
    float wanted = 0.0f;
    if (currentGear != 0) {
        // Only the size of the bound is used, and the gear keeps its sign: gear 2 with a bound of
        // 4 wants 0.5, gear -1 with a bound of -1 wants -1.
        const float range = std::fabs(tuning.countGear.GetBySignNumber(static_cast<float>(currentGear), 0.0f));
        wanted = range > 0.0f ? static_cast<float>(currentGear) / range : 0.0f;
    }
    if (Approximately(accelerationY, wanted)) return;
    float step = tuning.stepAccelY * dt;
    // Moving against the engaged gear brakes three times as fast, for example 0.012 in place of
    // 0.004. Neutral wants 0 and so slows at the plain rate.
    if ((wanted > 0.0f && accelerationY < 0.0f) || (wanted < 0.0f && accelerationY > 0.0f)) step *= 3.0f;
    // Comes last so that it replaces a tripled step too. With stepAccelY 0.1, a step of 0.02 s and
    // top speed 20, the plain step gives 0.002 * 20 = 0.04, which WriteVelocities turns into zero.
    // As the throttle is read back from the body, the ship would never leave rest, while 0.005
    // gives 0.1 and gets through.
    if (currentGear != 0 && std::fabs(accelerationY) < kMinThrottleStep) step = kMinThrottleStep;
    accelerationY += wanted > accelerationY ? step : -step;
}

void ShipController::StepRudder(float dt) {
    const float step = tuning.stepAccelX * dt;
    const float b = XAxisControl();
    float change = 0.0f;
    if (Approximately(b, 0.0f)) {
        // With the helm released the rudder returns at half the rate at which it is laid.
        const float back = accelerationX > 0.0f ? -0.5f * step : (accelerationX < 0.0f ? 0.5f * step : 0.0f);
        // Centring never swings the rudder past the middle.
        if ((accelerationX > 0.0f && accelerationX + back < 0.0f) || (accelerationX < 0.0f && accelerationX + back > 0.0f)) {
            // With a step of 0.04 the return is 0.02, so a rudder at 0.01 would land on -0.01 and
            // then swing about the middle. It is put to 0 instead.
            accelerationX = 0.0f;
        } else {
            change = back;
        }
    } else {
        MarkActivity("rudder");
        change = b * step;
        // xAxisControl still holds the previous input here. Easing a fractional axis takes rudder
        // off: 0.4 after 0.8 changes it by -0.4 of a step. The button values -1, 0 and 1 never
        // meet this test.
        if ((b > 0.0f && b < xAxisControl) || (b < 0.0f && b > xAxisControl)) change = -change;
    }
    // Stored after the comparison above, which needs the old value.
    xAxisControl = b;
    accelerationX = std::clamp(accelerationX + change, -1.0f, 1.0f);
}

// Tilts only the hull's child transform and leaves the rigidbody alone, so the lean does not alter
// the axes that WriteVelocities uses.
void ShipController::Attitude() {
    engine::Transform* hull = Body();
    if (hull == nullptr) return;
    engine::Vector3 angles = hull->localEulerAngles();
    angles.z = accelerationX * tuning.maxTiltAngleZ;
    // Ahead and astern use different ends of the range: with Max 5, half ahead pitches to -2.5,
    // and with Min -2, full astern pitches to 2.
    angles.x = accelerationY >= 0.0f ? -accelerationY * tuning.maxTiltAngleX.Max() : accelerationY * tuning.maxTiltAngleX.Min();
    hull->SetLocalEulerAngles(angles);
}

void ShipController::WriteVelocities() {
    physics::Rigidbody* body = rb.Get();
    engine::Transform* self = transform();
    // Working in the ship's axes lets the vertical part pass through unchanged, so physics keeps
    // it, while the forward part is replaced.
    requiredLocalVelocity = self->InverseTransformDirection(body->velocity());
    requiredLocalVelocity.z = std::fabs(curSpeed) > kStillSpeed ? curSpeed : 0.0f;
    // The angle is taken from the velocity before this step's write. At 10 ahead, a slide of 1 is
    // about 5.7 degrees and is removed, while 0.5 is about 2.9 and stays. Sailing astern the angle
    // is near 180, so the slide goes as well.
    if (engine::Vector3::Angle(self->forward(), body->velocity()) > kDriftAngle) requiredLocalVelocity.x = 0.0f;
    body->SetVelocity(self->TransformDirection(requiredLocalVelocity));

    requiredLocalAngularVelocity = self->InverseTransformDirection(body->angularVelocity());
    // Going astern the helm is mirrored only when the player's profile asks for it.
    const float sign = curSpeed < 0.0f && ProfileInfo::isInvert ? -1.0f : 1.0f;
    requiredLocalAngularVelocity.y = sign * curMaxRotationSpeed * kTurnRateScale;
    // From here on the field holds a world-space value despite its name, unlike
    // requiredLocalVelocity, which stays in the ship's axes.
    requiredLocalAngularVelocity = self->TransformDirection(requiredLocalAngularVelocity);
    body->SetAngularVelocity(requiredLocalAngularVelocity);
}

void ShipController::SetEngineNoise(float t) {
    const float x = XAxisControl();
    const float y = YAxisControl();
    // The stronger of the two controls counts, so steering or shifting passes 0.08 to the engine's
    // pitch range. The waves below get 0 and follow the load alone.
    const float b = std::fabs(x) > std::fabs(y) ? x : y;
    if (const auto engine = audioSources.find(SoundsCollectionEnum::Engine); engine != audioSources.end() && engine->second) {
        engine->second->ApplySoundRange(SoundRangeEnum::Pitch, t, std::fabs(b) * 0.08f);
        engine->second->ApplySoundRange(SoundRangeEnum::Volume, t, 0.0f);
    }
    if (const auto waves = audioSources.find(SoundsCollectionEnum::WaterWaves); waves != audioSources.end() && waves->second) {
        waves->second->ApplySoundRange(SoundRangeEnum::Pitch, t, 0.0f);
        waves->second->ApplySoundRange(SoundRangeEnum::Volume, t, 0.0f);
    }
}

// --- Set-up and life cycle ---

engine::Task<> ShipController::OnNetInstantiate(net::MessageInfo info) {
    // The object can be destroyed while the base set-up is awaited, so it is tested through this
    // reference before any member is touched again.
    const engine::Ref<ShipController> self(this);
    co_await VehicleController::OnNetInstantiate(info);
    if (!self) co_return;
    if (terrainLayer == 0) terrainLayer = engine::LayerMask::NameToLayer("Terrain");
    if (!GameTitles::IsGame(Game::Zundrak)) shootAnimation = gameObject()->GetComponent<engine::Animation>();
    ReadTuning();
    CollectBoundPoints();
    CreateWaterEffects();
    // The flag keeps a repeated set-up from subscribing twice, which would replay each announced
    // salvo twice, and lets OnDestroy remove only what was added.
    if (!subscribed) {
        Dispatcher::Subscribe(EventId::StartBurstFire, {this, &ShipController::OnStartBurstFire}, 3);
        subscribed = true;
    }
}

void ShipController::OnDestroy() {
    // The handler holds a raw pointer to this ship, so it has to be withdrawn before the object is
    // gone.
    if (subscribed) Dispatcher::Unsubscribe(EventId::StartBurstFire, {this, &ShipController::OnStartBurstFire});
    subscribed = false;
    VehicleController::OnDestroy();
}

void ShipController::Update() {
    if (!m_isInitialized) return;
    VehicleController::Update();
    RotationShipTurrets();
    BowSplash();
}

void ShipController::BowSplash() {
    // Slot 0 is the splash because CreateWaterEffects lists it first. The slot stays empty when
    // the point or the prefab is absent.
    render::ParticleSystem* splash = effectsWater[0].Get();
    if (splash == nullptr) return;
    if (accelerationY < 0.0f) {
        splash->Stop();
    } else if (!splash->isPlaying()) {
        splash->Play();
    }
}

void ShipController::CollectBoundPoints() {
    engine::Transform* mesh = BodyMeshTransform();
    const engine::Bounds bounds = BodyMeshBounds;
    if (mesh == nullptr) return;
    const engine::Vector3 lo = bounds.min();
    const engine::Vector3 hi = bounds.max();
    const engine::Vector3 c = bounds.center;
    // Four corners, then the middles of the sides, then those of the two ends, all at mid-height.
    // Bounds of x -2 to 2 and z -10 to 10 give (±2, ±10), (±2, 0) and (0, ±10).
    bodyBoundPoints = {engine::Vector3{lo.x, c.y, lo.z}, {lo.x, c.y, hi.z}, {hi.x, c.y, hi.z}, {hi.x, c.y, lo.z},
                       {lo.x, c.y, c.z},                 {hi.x, c.y, c.z}, {c.x, c.y, lo.z},  {c.x, c.y, hi.z}};
}

void ShipController::BoundPointsToList(std::vector<engine::Vector3>& points) {
    points.clear();
    engine::Transform* hull = Body();
    // The points are stored in hull space and converted at each call, so the result includes the
    // current position and the tilt set by Attitude.
    for (const engine::Vector3& point : bodyBoundPoints) points.push_back(hull != nullptr ? hull->TransformPoint(point) : point);
}

void ShipController::CollectBoundColliders() {
    engine::Transform* cols = transform()->Find("Cols");
    if (cols == nullptr) return;
    AddBoundCollidersUnder(cols);
}

void ShipController::CreateWaterEffects() {
    const PrefabsCollectionData* prefabs = vehicleSettings.prefabsCD.get();
    // The order here fixes the slots of effectsWater, and BowSplash relies on the splash being
    // first.
    const std::array<std::pair<InnerTransformEnum, PrefabsCollectionEnum>, 2> kinds{
        {{InnerTransformEnum::WaterEffectSplash, PrefabsCollectionEnum::WaterEffectSplash},
         {InnerTransformEnum::WaterEffectTrail, PrefabsCollectionEnum::WaterEffectTrail}}};
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        engine::Transform* at = vehicleSettings[kinds[i].first];
        const auto effect = prefabs != nullptr ? (*prefabs)[kinds[i].second] : nullptr;
        if (at == nullptr || effect == nullptr) continue;
        engine::GameObject* made = engine::Instantiate(*effect, at);
        made->transform()->SetLocalPosition(engine::Vector3::zero());
        made->transform()->SetLocalRotation(engine::Quaternion::identity());
        effectsWater[i] = made->GetComponentInChildren<render::ParticleSystem>(true);
    }
}

void ShipController::StopWaterEffects() {
    for (const auto& effect : effectsWater) {
        if (render::ParticleSystem* system = effect.Get()) system->Stop();
    }
}

void ShipController::PlayWaterEffects() {
    for (const auto& effect : effectsWater) {
        if (render::ParticleSystem* system = effect.Get()) system->Play();
    }
}

void ShipController::VisibilityApply(bool value) {
    VehicleController::VisibilityApply(value);
    for (const auto& effect : effectsWater) {
        // Switches the whole object off, since a mere Stop() would be undone by BowSplash, which
        // plays a silent splash again unless the ship goes astern.
        if (render::ParticleSystem* system = effect.Get()) system->gameObject()->SetActive(value);
    }
}

void ShipController::Respawn(engine::Vector3 position, engine::Quaternion rotation, bool restoreLife) {
    position.y = 0.0f;
    // Only the heading survives, so a spawn point on a slope still gives an upright ship.
    rotation = engine::Quaternion::Euler(0.0f, rotation.eulerAngles().y, 0.0f);
    // The effects rest while the ship is moved and resume at the end, so they do not emit during
    // the jump.
    StopWaterEffects();
    currentGear = 0;
    lastTarget = nullptr;
    lastTargetTime = 0.0f;
    if (IsMain()) {
        // ShiftGear reports only shifts made with the buttons, so the reset has to be announced
        // here, in the same form as neutral there.
        EventInfo_II neutral(0, 0);
        Dispatcher::Send(EventId::GearSwitched, &neutral, Dispatcher::EventTargetType::Local);
    }
    accelerationY = 0.0f;
    accelerationX = 0.0f;
    VehicleController::Respawn(position, rotation, restoreLife);
    PlayWaterEffects();
}

// --- Turrets ---

void ShipController::RotationShipTurrets() {
    // The self-aiming main turret, not the player's turret: without a target it follows the look
    // point, which the player's (or the brain's) turret carries.
    engine::Transform* main = vehicleSettings[InnerTransformEnum::ShipTurret];
    // Without a main turret the rocket turret and both cannons stay put too, and the firing
    // permission keeps its last value.
    if (main == nullptr) return;
    const float dt = engine::Time::deltaTime();
    VehicleController* current = Target();
    if (current != nullptr) {
        lastTarget = current;
        // Each frame with a target refills the time, so the countdown starts only once the target
        // is lost. A tuned time of zero drops it in the first frame without one.
        lastTargetTime = tuning.lastTargetTime;
    } else if (lastTarget) {
        if (lastTargetTime > 0.0f) lastTargetTime -= dt;
        if (lastTargetTime <= 0.0f) lastTarget = nullptr;
    }
    engine::Vector3 aim;
    // A kept target is followed at its present position, not where it was lost. If it has been
    // destroyed the reference yields null and the look point takes over.
    if (const VehicleController* kept = lastTarget.Get()) {
        aim = kept->transform()->position();
    } else if (const engine::Transform* look = LookPoint()) {
        aim = look->position() + look->forward().normalized() * MaxAimDistance();
    } else {
        aim = transform()->position() + transform()->forward() * MaxAimDistance();
    }
    // A share of the remaining turn, not an angle: speed 2 over 0.02 s gives 0.04, so the turrets
    // slow down as they close in.
    const float slew = tuning.shipTurretSpeedRotation * dt;
    newRot = TransformExtensions::GetLookRatation(*main, aim, Axes::Y);
    main->SetRotation(engine::Quaternion::Lerp(main->rotation(), newRot, slew));

    const float localYaw = main->localEulerAngles().y;
    // The band lies around 180, dead astern, and is one unbroken stretch because the local yaw is
    // counted from 0 to 360. A yaw of 144 may fire, 145 may not.
    if (IsMain()) SetCanUsePrimaryFire(!(localYaw >= ASTERN_MIN_YAW && localYaw <= ASTERN_MAX_YAW));
    // The difference takes the short way round: a wanted 350 and an actual 10 give 20, not -340.
    const float error = engine::Mathf::DeltaAngle(newRot.eulerAngles().y, main->eulerAngles().y);
    // Smoothing makes IsReadyShoot lag behind the turret: with ratio 5 and 0.02 s, an old value of
    // 40 and an error of 10 give 37. The outer DeltaAngle folds the result back into -180 to 180.
    deltaRotationShipTurrets = engine::Mathf::DeltaAngle(
        0.0f, engine::Mathf::LerpAngle(deltaRotationShipTurrets, error, dt * tuning.ratioDeltaRotationShipTurrets));
    if (IsMain()) UpwardLink<VehicleHudServices>::Get().MoveIndicatorRotationTurret(deltaRotationShipTurrets);
    // The turn was made in world space, so on a leaning hull it can carry pitch and roll. Only the
    // local yaw is kept, which leaves the turret flat on its deck.
    main->SetLocalEulerAngles({0.0f, main->localEulerAngles().y, 0.0f});

    if (engine::Transform* rocket = vehicleSettings[InnerTransformEnum::ShipRocketTurret]) {
        rocket->SetRotation(engine::Quaternion::Lerp(rocket->rotation(), TransformExtensions::GetLookRatation(*rocket, aim, Axes::Y), slew));
        rocket->SetLocalEulerAngles({0.0f, rocket->localEulerAngles().y, 0.0f});
    }
    engine::Transform* cannon = vehicleSettings[InnerTransformEnum::ShipCannon];
    if (cannon == nullptr) return;
    // Tests the present target, not the remembered one: after a loss the turret goes on following
    // while the barrel drops its elevation at once, without easing.
    if (current != nullptr) {
        cannon->SetRotation(engine::Quaternion::Lerp(cannon->rotation(), TransformExtensions::GetLookRatation(*cannon, aim, Axes::X), slew));
    } else {
        cannon->SetRotation(engine::Quaternion::identity());
    }
    cannon->SetLocalEulerAngles({cannon->localEulerAngles().x, 0.0f, 0.0f});
    if (engine::Transform* rocketCannon = vehicleSettings[InnerTransformEnum::ShipRocketCannon]) {
        // The launcher keeps a fixed 45 degree pitch. Its other two angles come from the cannon,
        // where the statement above has just set them to zero.
        rocketCannon->SetLocalEulerAngles({-45.0f, cannon->localEulerAngles().y, cannon->localEulerAngles().z});
    }
}

void ShipController::TurretRotation() {
    engine::Transform* own = Turret();
    if (own == nullptr) return;
    const float yaw = own->localEulerAngles().y;
    // Compares with the yaw stored by the previous call, before this call turns anything, so a
    // start or stop is reported one call after the movement.
    const bool idle = std::fabs(yaw - lastTurretLocalRotationY) <= kIdleTolerance;
    if (data != nullptr && idle != isTurretIdleFrameBefore) {
        EventInfo_I turning(data->playerId);
        Dispatcher::Send(idle ? EventId::StopTurretRotation : EventId::StartTurretRotation, &turning,
                         Dispatcher::EventTargetType::Local);
    }
    isTurretIdleFrameBefore = idle;
    lastTurretLocalRotationY = yaw;

    // The signed short way to straight ahead: yaw 350 gives 10, yaw 30 gives -30.
    const float towardsStraight = engine::Mathf::DeltaAngle(yaw, 0.0f);
    float rotation = TurretAxisControl();
    if (std::fabs(rotation) > kIdleTolerance) {
        // Any input from the player ends an automatic centring, which then does not resume by
        // itself.
        turretCentering = false;
    } else if (turretCentering) {
        if (std::fabs(towardsStraight) < kCentredYaw) {
            turretCentering = false;
            return;
        }
        const float step = TurretRotationSpeed() * engine::Time::deltaTime();
        // Limited to the distance left so that it ends at straight ahead: with a step of 2, yaw 30
        // turns by -2 and yaw 1 by -1. The turret speed must not be negative, since std::clamp
        // needs its lower bound to be no greater than the upper.
        rotation = std::clamp(towardsStraight, -step, step);
    } else {
        rotation = 0.0f;
    }
    // Leaving here also skips the camera anchor, which therefore moves only in calls that turn the
    // turret.
    if (std::fabs(rotation) <= kIdleTolerance) return;
    if (turretCentering && std::fabs(rotation) > std::fabs(towardsStraight)) {
        own->SetLocalEulerAngles(engine::Vector3::zero());
    } else {
        own->Rotate(engine::Vector3::up(), rotation, engine::Space::Self);
    }
    if (engine::Transform* anchor = ForCam()) {
        // The tuning gives offsets along z, negated into radii here and back again below, so an
        // offset of -20 is a radius of 20.
        const float r = Kroval::MathF::RadiusEllipse(-tuning.forCamFarZ, -tuning.forCamNearZ, own->localEulerAngles().y);
        engine::Vector3 local = anchor->localPosition();
        local.z = engine::Mathf::Lerp(local.z, -r, kCameraEase);
        anchor->SetLocalPosition(local);
    }
}
