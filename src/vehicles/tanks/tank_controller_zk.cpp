/*
 * Adds to the base tank a respawn effect, ground contact counted from collisions and a separate
 * list of smart wheels. `Respawn` only raises a flag; `Update` lowers it and shows the effect once
 * the vehicle is in play. Collision starts and ends keep the counter that `CheckIsOnGround` reads
 * for the own vehicle. The network set-up runs the base's part first, then makes the voice
 * handler, without which damage stays silent, and sorts the wheels.
 */
#include "src/vehicles/tanks/tank_controller_zk.h"

#include <algorithm>

#include "platform/engine/component_registry.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/physics/collision.h"
#include "src/battle_state/battle_state.h"
#include "src/fx/audio/audio_dispatcher.h"
#include "src/fx/audio/damage_taken_voice_handler.h"
#include "src/vehicles/parts/smart_wheel_zk.h"

TankControllerZK::TankControllerZK() = default;
// Defined here because the header only declares the voice handler's class, and `unique_ptr` needs
// the full type to delete it.
TankControllerZK::~TankControllerZK() = default;

engine::Transform* TankControllerZK::Suspension() {
    if (suspension == nullptr) suspension = transform()->Find("Suspension");
    return suspension;
}

engine::Task<> TankControllerZK::OnNetInstantiate(net::MessageInfo info) {
    const engine::Ref<TankControllerZK> self(this);
    co_await TankController::OnNetInstantiate(info);
    // The object may be destroyed while the base's set-up is awaited; members must not be touched
    // then.
    if (!self) co_return;
    damageTakenVoiceHandler = std::make_unique<Audio::VoiceEventHandlers::DamageTakenVoiceHandler>();
    SplitSmartWheels();
}

void TankControllerZK::SplitSmartWheels() {
    smartWheels.clear();
    // The predicate also collects what it removes. A second call finds no smart wheels unless
    // `wheels` was filled again, and would leave `smartWheels` empty. An empty reference fails the
    // cast and stays in `wheels`.
    std::erase_if(wheels, [this](const engine::Ref<Wheel>& wheel) {
        auto* smart = dynamic_cast<SmartWheelZK*>(wheel.Get());
        if (smart == nullptr) return false;
        smartWheels.emplace_back(smart);
        return true;
    });
}

void TankControllerZK::Update() {
    TankController::Update();
    ShowRespawnEffectIfNeed();
}

void TankControllerZK::ShowRespawnEffectIfNeed() {
    if (!needShowRespawnEffect || !isAvailable) return;
    // Lowered before the checks below, so a missing effect or point uses up this respawn's turn
    // instead of being tried again each frame.
    needShowRespawnEffect = false;
    engine::Transform* point = middleBottomPoint.Get();
    if (respawnEffect == nullptr || point == nullptr) return;
    EffectPoolDispatcher::GetFromPool(respawnEffect, point->position(), point->rotation(), true, point, false);
}

void TankControllerZK::Respawn(engine::Vector3 position, engine::Quaternion rotation, bool restoreLife) {
    TankController::Respawn(position, rotation, restoreLife);
    needShowRespawnEffect = true;
}

void TankControllerZK::OurVehicleTakeDamage() {
    if (isAvailable && Armor() > 0 && damageTakenVoiceHandler != nullptr) damageTakenVoiceHandler->HandleEvent();
}

void TankControllerZK::PlayExplosionEffect() {
    if (explosionEffect == nullptr) return;
    EffectPoolDispatcher::GetFromPool(explosionEffect, transform()->position(), transform()->rotation(), false, nullptr,
                                      false);
}

void TankControllerZK::CollectBoundColliders() {
    TankController::CollectBoundColliders();
    AddBoundCollidersUnder(Suspension());
}

void TankControllerZK::MissedShootSoundPlay(engine::Vector3 point) {
    if (hitTerrainSound != nullptr) AudioDispatcher::PlayClipAtPosition(hitTerrainSound, point, nullptr);
}

bool TankControllerZK::CheckIsOnGround() { return !IsMine() || groundTouchCounter > 0; }

bool TankControllerZK::IsTerrain(const physics::Collision& collision) {
    const engine::GameObject* other = collision.gameObject();
    // The layer number becomes a bit of the mask: layer 3 gives 8, which must be set in the
    // terrain mask.
    return other != nullptr && ((1 << other->layer()) & BattleState::TerrainLayerMask()) != 0;
}

void TankControllerZK::OnCollisionEnter(const physics::Collision& collision) {
    // Counts contacts, not a yes or no: touching two terrain objects and leaving one gives 1,
    // still on the ground.
    if (IsTerrain(collision)) ++groundTouchCounter;
}

void TankControllerZK::OnCollisionExit(const physics::Collision& collision) {
    // An end without its start (a contact from before the set-up) never takes the count below 0.
    if (IsTerrain(collision)) groundTouchCounter = std::max(groundTouchCounter - 1, 0);
}

KR_DERIVED_COMPONENT(TankControllerZK, TankController, ::engine::MakeField("MiddleBottomPoint", &KrSelf::middleBottomPoint),
                     KR_FIELD(respawnEffect), KR_FIELD(hitTerrainSound));
