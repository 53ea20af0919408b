// `VehicleShellServices`: the shell pools as a shell-firing vehicle uses them, reached through
// `UpwardLink` (the weapons install it): a pooled shell by template name at a pose, and its launch
// for the vehicle. The defaults stand for "no shells in this program": no shell comes. Main thread
// only.
#pragma once

#include <cstdint>
#include <string>

#include "platform/audio/audio_clip.h"
#include "platform/engine/quaternion.h"
#include "platform/engine/task.h"
#include "platform/engine/vector3.h"
#include "src/battle_state/shell_type.h"

class Shell;
class VehicleController;

class VehicleShellServices {
public:
    virtual ~VehicleShellServices() = default;
    // `ShellPoolManager.GetShell`: an inactive shell of that template, placed; null for none.
    virtual engine::Task<Shell*> GetShell(const std::string& /*name*/, engine::Vector3 /*position*/,
                                          engine::Quaternion /*rotation*/) {
        co_return nullptr;
    }
    // A shell already waiting in its pool, placed, at once; null when the pool has none ready
    // (`GetShell` then makes one).
    virtual Shell* TryGetShell(const std::string& /*name*/, engine::Vector3 /*position*/,
                               engine::Quaternion /*rotation*/) {
        return nullptr;
    }
    // `Shell.Activate` after the owner's speed is set: the shell flies from where it was placed.
    virtual void Activate(Shell& /*shell*/, VehicleController& /*owner*/, float /*ownerSpeed*/, std::int32_t /*damage*/,
                          std::int32_t /*hitMask*/, std::int32_t /*victimId*/, ShellType /*type*/) {}
    // `Shell.ShotSound`: the clip the firing vehicle plays; none without one.
    virtual audio::AudioClipPtr ShotSound(const Shell& /*shell*/) { return nullptr; }
    // The shell's own `speed`, and `Shell.SetPositionAndRotation`.
    virtual float Speed(const Shell& /*shell*/) { return 0.0f; }
    virtual void Place(Shell& /*shell*/, engine::Vector3 /*position*/, engine::Quaternion /*rotation*/) {}
    // `Shell.maxDistance` and `Shell.SetAimPoint`: how far it flies, and the point on its target it
    // steers to, in the target's own frame.
    virtual void SetMaxDistance(Shell& /*shell*/, float /*distance*/) {}
    virtual void SetAimPoint(Shell& /*shell*/, engine::Vector3 /*localPoint*/) {}
};
