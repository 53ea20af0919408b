// `CrashableObjectBase`: a piece of map scenery that breaks once (a tree, a lamp, a wall). Triggers
// (`CrashTriggerBase`) crash it; each variant says what breaking looks like. Crashing is local: every
// client breaks its own copy. A component; main thread only.
#pragma once

#include <memory>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/object_template.h"
#include "platform/engine/quaternion.h"
#include "platform/engine/ref.h"
#include "platform/engine/vector3.h"

namespace physics {
class Collider;
}

class CrashableObjectBase : public engine::Behaviour {
public:
    static constexpr float SOUND_VOLUME_RATIO = 0.5f;
    using TemplatePtr = std::shared_ptr<engine::ObjectTemplate>;

    // Marks the object crashed and breaks it, unless it is crashed already. `collider` caused it,
    // or null (a shell).
    void Crash(physics::Collider* collider);
    // Clears the mark and puts the object back as it stood.
    void Restore();

    // Called once per crash, after the mark is set.
    virtual void CrashItself(physics::Collider* collider) = 0;
    // Called by `Restore`.
    virtual void RestoreItself() = 0;

    bool isCrashed = false;

protected:
    // One random sound of `sounds` on the crash channel at the object, then every effect of
    // `particlePrefabs` at `effectPoint` (else at the object, unturned). Missing entries warn.
    void PlayCrashFeedback(float soundVolume, const std::vector<audio::AudioClipPtr>& sounds,
                           const std::vector<TemplatePtr>& particlePrefabs, engine::Transform* effectPoint);
    // Logs "<what> Path: '<full path>'." with this object as context.
    void WarnMissing(const char* what) const;
};

// Where a crash object stood before it was moved into the scene, so a restore can put it back.
struct CrashedPose {
    engine::Vector3 position;
    engine::Quaternion rotation;
    engine::Ref<engine::Transform> parent;

    // Remembers `moved`'s world pose and parent, then re-parents it to `newParent` keeping its pose.
    void Detach(engine::Transform& moved, engine::Transform* newParent);
    // Puts `moved` back under the remembered parent at the remembered world pose.
    void Reattach(engine::Transform& moved) const;
};
