// `MachineGun`: the super weapon whose template is "MachineGun": mounted at its vehicle's machine-gun
// point, it fires one pooled shell of `MachineGun` (7) every `shotDelay` seconds for the
// consumable's `duration`, at the owner's aimed point on the owner's client and at the aimed
// vehicle (within the owner's shooting angle) on the others. Every client fires its own copy's
// stream; the shells decide where a hit counts. The owning client removes the gun at the end or at
// once when its owner is killed; the others stop when it goes. Main thread only.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/engine/task.h"
#include "src/weapons/battle_item.h"

namespace engine {
class ObjectTemplate;
}
class Shell;

class MachineGun : public SuperWeapon {
public:
    static constexpr std::int32_t FIRST_SHOTS_AMOUNT = 3;

    bool OnNetInstantiate(const net::MessageInfo& info) override;
    void OnDestroy() override;
    void Update() override;

    void ApplyParameters();
    void SetPosition();
    void StartShooting();
    void Shoot();
    // The firing direction of a copy that is not the local player's own vehicle.
    engine::Vector3 GetCloneShotDirection() const;
    void Shutdown();

    bool IsShooting() const { return isShooting; }
    std::int32_t ShotCount() const { return shotCount; }

    std::string shellPrefabName = "Shell_MachineGun";
    std::vector<audio::AudioClipPtr> firstShotSounds;
    std::vector<audio::AudioClipPtr> moreShotSounds;
    std::shared_ptr<engine::ObjectTemplate> shotEffect;
    float shotDelay = 0.25f;

protected:
    void OnOwnerKilled() override;

private:
    engine::Task<> ShootAsync(engine::Vector3 position, engine::Quaternion rotation, std::int32_t damage,
                              audio::AudioClipPtr clip);
    void Launch(Shell& shell, std::int32_t damage, const audio::AudioClipPtr& clip);

    bool isShooting = false;
    std::int32_t shotCount = 0;
    float duration = 0.0f;
    float nextShotTime = 0.0f;
    engine::Transform* shotPoint = nullptr;
};
