// `TorpedoDQ`: the guided consumable of the naval title. Launched from its ship's side, it runs
// level at `offsetYPos`, straight out of a long launch and then homing on the point aimed at on
// the target ship, and explodes on the first thing its 1-unit sphere touches (its own ship aside)
// or at the end of its run. Every client runs its own copy; the owning client sends the damage
// (`Missile_SACLOS`, 2) to the ship it struck and removes the torpedo 10 s after the explosion, or
// at once when the victim's owner confirms that damage. Main thread only.
#pragma once

#include <memory>

#include "src/core/range.h"
#include "src/weapons/battle_item.h"
#include "src/weapons/item_damage.h"
#include "src/weapons/sphere_contacts.h"

class PrefabsCollectionData;
class SoundsCollectionData;
class ShipController;

class TorpedoDQ : public ConsumableWeapon {
public:
    enum class HitObject : std::int32_t { None = 0, Target = 1, Ship = 2, Other = 3 };

    static constexpr float HITTING_DISTANCE = 1.0f;
    static constexpr float OUT_OF_MAP_DISTANCE = 1500.0f;
    static constexpr float DESTROY_DURATION = 10.0f;
    static constexpr ShellType SHELL_TYPE = ShellType::Missile_SACLOS;

    bool OnNetInstantiate(const net::MessageInfo& info) override;
    void OnDestroy() override;
    void Update() override;

    void SetPosition();
    void SetTargetPosition();
    // The aimed point on the target at the running height; the last one once the target is gone.
    engine::Vector3 TargetPosition();
    void Move();
    HitObject CheckHitting(VehicleController*& victim);
    void SendDamage(VehicleController& victim);
    void Explode();
    void OnTankDamageApplied(EventId id, EventInfo* info);
    void DelayedNetworkDestroying();

    bool IsExploded() const { return isExploded; }
    float FlightDistance() const { return flightDistance; }
    HitObject LastHitObject() const { return hitObject; }

    std::shared_ptr<PrefabsCollectionData> prefabsCD;
    std::shared_ptr<SoundsCollectionData> soundsCD;
    float offsetSphereDetonation = 0.0f;
    float offsetYPos = -1.0f;
    Kroval::Range::Range speedRange{20.0f, 50.0f};
    Kroval::Range::Range speedRotationRange{0.0f, 200.0f};
    float accelerationDistance = 2.5f;
    bool isUseServerData = false;

private:
    void PlayExplosionEffects();
    void PlayExplosionSound();

    ShipController* ownerShip = nullptr;
    bool isExploded = false;
    bool subscribed = false;
    std::int32_t hitMask = 0;
    float flightDistance = 0.0f;
    float flightProgress = 0.0f;
    engine::Vector3 lastTargetPosition;
    engine::Vector3 initialPosition;
    engine::Vector3 initialTargetPosition;
    engine::Transform* shotPoint = nullptr;
    HitObject hitObject = HitObject::None;
    SphereContacts contacts;
    ItemDamage::StruckVictim struckVictim;
};
