/*
 * Swaps an intact model for its wrecked one by switching two objects; either may be unset, and a
 * repeated call changes nothing more.
 */
#include "src/fx/scenery/crash_object.h"

#include "platform/engine/component_registry.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref_field.h"

KR_COMPONENT(CrashObject, KR_FIELD(defaultVersion), KR_FIELD(crashVersion));
KR_COMPONENT(Breakable, KR_FIELD(DestroyedPrefab), KR_FIELD(ExplosionPrefab), KR_FIELD(BlastMarkPrefab));

void CrashObject::Crash() {
    if (crashVersion) crashVersion->SetActive(true);
    if (defaultVersion) defaultVersion->SetActive(false);
}
