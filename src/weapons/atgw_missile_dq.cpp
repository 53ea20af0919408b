/*
 * Tests at each hit step what the missile's sphere touches, then deals damage, explodes and picks
 * effects by the answer. HitStep stores the answer of CheckHittingDQ in hitObject, while the check
 * itself leaves the struck vehicle in victim and the ray's result in hit. The effect and sound
 * methods read this state instead of testing again, so it has to be settled before Explode. The
 * layer masks must exist before the first check, so they are made at network set-up.
 */
#include "src/weapons/atgw_missile_dq.h"

#include <span>

#include "platform/engine/component_registry.h"
#include "platform/engine/game_object.h"
#include "platform/engine/layer_mask.h"
#include "platform/engine/transform.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "src/core/misc_tools.h"
#include "src/data/records/consumable_info.h"
#include "src/fx/audio/sounds_collection_data.h"
#include "src/fx/effects/effect_pool_dispatcher.h"
#include "src/fx/scenery/prefabs_collection_data.h"
#include "src/vehicles/air_sea/ship_controller.h"
#include "src/vehicles/base/vehicle_controller.h"
#include "src/weapons/collection_sound.h"
#include "src/weapons/item_damage.h"

KR_DERIVED_COMPONENT(ATGWMissileDQ, ATGWMissile, KR_FIELD(prefabsCD), KR_FIELD(soundsCD), KR_FIELD(speedRange),
                     KR_FIELD(speedRotationRange), KR_FIELD(isUseServerData));

namespace {

constexpr const char* kWaterLayer = "Water";

}  // namespace

bool ATGWMissileDQ::OnNetInstantiate(const net::MessageInfo& info) {
    // Made ahead of the base set-up, so the masks are in place whatever the base does or returns.
    MakeMasks();
    return ATGWMissile::OnNetInstantiate(info);
}

void ATGWMissileDQ::MakeMasks() {
    if (masksMade) return;
    masksMade = true;
    waterLayer = engine::LayerMask::NameToLayer(kWaterLayer);
    // The complement turns one excluded layer into a mask of the others: for a layer with index 2
    // the mask is 4, and ~4 has each bit set but bit 2.
    sphereMask = ~MiscTools::GetLayerMask({"IgnoreShoot"});
    waterMask = MiscTools::GetLayerMask({kWaterLayer});
    rayMask = ~MiscTools::GetLayerMask({kWaterLayer, "Terrain"});
}

// The cast gives null both for a null owner and for a vehicle that is not a ship, so callers have
// to test the result.
ShipController* ATGWMissileDQ::OwnerShip() const { return dynamic_cast<ShipController*>(owner.Get()); }

// With the default ranges, progress 0.5 gives speed 35 and turn rate 100. Server data replaces the
// speed alone; the turn rate still follows its range.
Guidance::Step ATGWMissileDQ::StepAt(float progress) const {
    Guidance::Step step;
    step.turnRate = speedRotationRange.Lerp(progress);
    step.speed = isUseServerData ? consumableInfo->flightSpeed : speedRange.Lerp(progress);
    return step;
}

float ATGWMissileDQ::GuidedRange() const {
    return isUseServerData ? consumableInfo->flightDistance : OUT_OF_MAP_DISTANCE;
}

void ATGWMissileDQ::HitStep() {
    hitObject = CheckHittingDQ();
    if (hitObject == HitObject::Ship && victim) SendDamage(*victim);
    if (hitObject == HitObject::Target && target) SendDamage(*target);
    // A missile that struck nothing still ends past the map limit. hitObject is then None, for
    // which the effects code picks the Explosion prefab and no sound.
    if (hitObject != HitObject::None || flightDistance > OUT_OF_MAP_DISTANCE) Explode();
}

ATGWMissileDQ::HitObject ATGWMissileDQ::CheckHittingDQ() {
    // Both results are cleared first, so an early return cannot leave an earlier step's vehicle or
    // ray point behind.
    victim = nullptr;
    hit = {};
    const engine::Transform& self = *transform();
    const engine::Vector3 position = self.position();
    if (!contacts.Gather(position, HITTING_DISTANCE, sphereMask, false)) return HitObject::None;
    const std::span<physics::Collider* const> colliders = contacts.Colliders();
    // Vehicles go before water: a ship afloat can share the sphere with the sea and must still
    // count as a vehicle hit.
    if (!ItemDamage::AnyVehicle(colliders)) {
        bool water = false;
        for (const physics::Collider* collider : colliders) water = water || collider->gameObject()->layer() == waterLayer;
        if (!water) return HitObject::Other;
        // The ray may miss; hit.collider then stays null and the effect falls back to the
        // missile's position.
        physics::Physics::Raycast(position, self.forward(), hit, HIT_CHECK_RAY_LENGTH, waterMask);
        return HitObject::Water;
    }
    const ItemDamage::Victim chosen = ItemDamage::ChooseVictim(colliders, OwnerPlayerId(), target.Get(), position);
    physics::Physics::Raycast(position, self.forward(), hit, HIT_CHECK_RAY_LENGTH, rayMask);
    victim = chosen.vehicle;
    // Vehicles were touched but none was chosen, so the missile flies on.
    if (!victim) return HitObject::None;
    return chosen.isTarget ? HitObject::Target : HitObject::Ship;
}

void ATGWMissileDQ::PlayLaunchEffects() {
    ShipController* ship = OwnerShip();
    const engine::Transform* point = ship != nullptr ? ship->GetShotEffectPoint(BattleItemKind::ATGWMissile) : shotPoint;
    if (prefabsCD != nullptr) {
        EffectPoolDispatcher::GetFromPool((*prefabsCD)[PrefabsCollectionEnum::Shot], point->position(), point->rotation(),
                                          false, nullptr, false);
    }
    PlayCollectionSound(soundsCD, SoundsCollectionEnum::Shot, point->position());
}

void ATGWMissileDQ::PlayExplosionEffects() {
    const engine::Transform& self = *transform();
    // Without a ray hit the effect shows at the missile.
    const bool rayHit = hit.collider != nullptr;
    const engine::Vector3 at = rayHit ? hit.point : self.position();
    if (prefabsCD != nullptr) {
        switch (hitObject) {
            case HitObject::Target:
            case HitObject::Ship:
                EffectPoolDispatcher::GetFromPool((*prefabsCD)[PrefabsCollectionEnum::Hit], at,
                                                  rayHit ? engine::Quaternion::LookRotation(hit.normal) : self.rotation(),
                                                  false, nullptr, false);
                break;
            case HitObject::Water:
                EffectPoolDispatcher::GetFromPool((*prefabsCD)[PrefabsCollectionEnum::WaterExplosion], at,
                                                  self.rotation(), false, nullptr, false);
                break;
            default:
                // Uses the missile's own position, not the ray's point: for Other no ray was cast,
                // and for None a ray may have met something that was not struck.
                EffectPoolDispatcher::GetFromPool((*prefabsCD)[PrefabsCollectionEnum::Explosion], self.position(),
                                                  self.rotation(), false, nullptr, false);
                break;
        }
    }
    PlayExplosionSound();
}

void ATGWMissileDQ::PlayExplosionSound() {
    const engine::Vector3 at = transform()->position();
    switch (hitObject) {
        case HitObject::Target:
        case HitObject::Ship: PlayCollectionSound(soundsCD, SoundsCollectionEnum::HitVehicle, at); break;
        case HitObject::Water: PlayCollectionSound(soundsCD, SoundsCollectionEnum::HitWater, at); break;
        case HitObject::Other: PlayCollectionSound(soundsCD, SoundsCollectionEnum::HitTerrain, at); break;
        case HitObject::None: break;
    }
}
