// `Shell`: a pooled projectile. It flies straight ahead from where its vehicle fired it, sweeps a
// thin sphere along each frame's step, crashes destructible scenery and flies on, or explodes and
// goes back to its pool. Shells fly on every client that shows the shot; only the client for which
// the shell `IsLocal` (the shooter's, or the master for a bot's) resolves the damage: it asks the
// victim for it, adds it to `ShellHitDispatcher` and predicts the loss of armour. The object
// belongs to the battle scene and its pool; main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/object_template.h"
#include "platform/engine/vector3.h"
#include "platform/physics/raycast_hit.h"
#include "src/battle_state/shell_type.h"

class PrefabsCollectionData;
class SoundsCollectionData;
class VehicleController;

class Shell : public engine::Behaviour {
public:
    static constexpr float SHELL_RADIUS = 0.05f;
    // Past a crashed piece of scenery the shell goes on from just behind its contact.
    static constexpr float CRASH_STEP = 0.01f;

    // Arms the shell for its owner and makes it active; the caller has placed it.
    virtual void Activate(VehicleController& owner, std::int32_t damage, std::int32_t hitMask, std::int32_t victimId,
                          ShellType shellType);
    // Puts the shell away into its pool.
    virtual void Disactivate();
    // Ends the flight at the recorded sweep contact.
    void Explosion(bool hitsVehicle, VehicleController* victim);
    // Ends the flight at a given point (a remote hit shown by its victim, the guided weapons).
    void Explosion(engine::Vector3 position, bool hitsVehicle, VehicleController* victim);
    // The hit's effect from the effect pool.
    void PlayEffect(bool hitsVehicle, engine::Vector3 position, engine::Quaternion rotation, VehicleController* victim);
    void SetPositionAndRotation(engine::Vector3 position, engine::Quaternion rotation);
    void SetAimPoint(engine::Vector3 localPoint) { aimPointLocalToTarget = localPoint; }

    // The first active shell of the owner's that is a T; only tracked shells are listed.
    template <class T>
    static T* SelectFirstShellOrDefault(std::int32_t ownerId) {
        for (Shell* shell : allActiveShells) {
            if (shell->ownerId != ownerId) continue;
            if (auto* typed = dynamic_cast<T*>(shell)) return typed;
        }
        return nullptr;
    }

    std::string ToString() const;

    // Shot by the local player.
    bool IsMain() const;
    bool BotOwns() const;
    // This client resolves the shell's damage.
    bool IsLocal() const;
    // One of `shotSounds` at random, else `shotSound`; the firing vehicle plays it.
    audio::AudioClipPtr ShotSound() const;
    audio::AudioClipPtr BlowSound() const;
    const std::shared_ptr<SoundsCollectionData>& SoundsCD() const { return soundsCD; }
    // The aircraft titles' vehicle hits follow their victim.
    bool UseEffectMover() const;
    std::int32_t Damage() const { return m_damage; }
    void SetDamage(std::int32_t value) { m_damage = value; }
    float OwnerSpeed() const { return m_ownerSpeed; }
    void SetOwnerSpeed(float value) { m_ownerSpeed = value; }
    std::int32_t OwnerId() const { return ownerId; }
    std::int32_t VictimId() const { return victimId; }
    ShellType Type() const { return shellType; }
    std::int32_t Id() const { return id; }
    float FlightDistance() const { return flightDistance; }
    bool IsExploded() const { return isExploded; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    // One step of the flight.
    void Update() override;

    std::string shellName;
    bool trackingOwnersEnabled = false;
    float speed = 1000.0f;
    float maxDistance = 1500.0f;
    audio::AudioClipPtr shotSound;
    std::vector<audio::AudioClipPtr> shotSounds;
    audio::AudioClipPtr blowSound;
    std::vector<audio::AudioClipPtr> blowSounds;
    std::shared_ptr<engine::ObjectTemplate> hitPrefab;
    std::shared_ptr<engine::ObjectTemplate> terrainHitPrefab;
    // When present they replace the effect templates and the hit clips.
    std::shared_ptr<PrefabsCollectionData> prefabsCD;
    std::shared_ptr<SoundsCollectionData> soundsCD;

protected:
    // Fires the crash trigger on the hit object's parent or below it, if there is one.
    static bool CrashScenery(engine::GameObject& hitObject);
    void PlayBlowSound(engine::Vector3 position, const physics::Collider* hitCollider);
    void PlayBlowSoundAtPoint(engine::Vector3 position);
    // The victim of a counted contact on the resolving client, or null; the damage goes to the
    // batch and, for a victim this client does not own, into the shown armour at once.
    VehicleController* ResolveHit(const physics::RaycastHit& contact);
    void Untrack();
    // In the helicopter title a projectile tells the helicopters' threat bookkeeping when it starts
    // and when it ends (`ShellStateChanged`); an end is told only after its start.
    void AnnounceShellState(bool active);

    inline static std::int32_t currentId = 0;
    // The active tracked shells of every owner in the order they were activated, for the whole run:
    // one list, so a new owner's first shot adds no list of its own in the middle of a battle.
    inline static std::vector<Shell*> allActiveShells;

    ShellType shellType = ShellType::Usual;
    std::int32_t id = 0;
    std::int32_t victimId = -1;
    float deltaPos = 0.0f;
    float flightDistance = 0.0f;
    engine::Vector3 aimPointLocalToTarget;
    physics::RaycastHit hit;
    std::int32_t ownerId = 0;
    std::int32_t hitMask = 0;
    bool isExploded = false;
    bool shellStateAnnounced = false;

private:
    std::int32_t m_damage = 0;
    float m_ownerSpeed = 0.0f;
};
