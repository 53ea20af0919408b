// `CrashTriggerBase`: crashes all of its listed scenery at once, each object once. Its kinds:
// `CrashTriggerCollision` crashes on any collider entering its trigger volume; `CrashTriggerShot`
// on `ReceiveShot` (shells find the trigger under the parent of the object they hit and call
// `CallCrash` with none). Components; main thread only.
#pragma once

#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"

class CrashableObjectBase;
namespace physics {
class Collider;
}

class CrashTriggerBase : public engine::Behaviour {
public:
    // Crashes every listed object not crashed yet; `collider` caused it, or null.
    void CallCrash(physics::Collider* collider);

    std::vector<engine::Ref<CrashableObjectBase>> crashableObjects;
};

class CrashTriggerCollision : public CrashTriggerBase {
public:
    void OnTriggerEnter(physics::Collider& other) override;
};

class CrashTriggerShot : public CrashTriggerBase {
public:
    void ReceiveShot();
};
