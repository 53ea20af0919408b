/*
 * Turns a collider entering a volume, or a shot, into one Crash call per listed reference; objects
 * already crashed ignore it.
 */
#include "src/fx/scenery/crash_trigger_base.h"

#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "platform/engine/ref_field.h"
#include "src/fx/scenery/crashable_object_base.h"

KR_COMPONENT(CrashTriggerCollision, KR_FIELD(crashableObjects));
KR_COMPONENT(CrashTriggerShot, KR_FIELD(crashableObjects));

void CrashTriggerBase::CallCrash(physics::Collider* collider) {
    for (const engine::Ref<CrashableObjectBase>& object : crashableObjects) {
        if (!object) {
            engine::Debug::LogWarning("Missed reference! CrashableObjectBase not found.");
            // An empty reference costs only a warning, so the rest of the list still crashes.
            continue;
        }
        object->Crash(collider);
    }
}

void CrashTriggerCollision::OnTriggerEnter(physics::Collider& other) { CallCrash(&other); }

void CrashTriggerShot::ReceiveShot() { CallCrash(nullptr); }
