/*
 * Each callback asks `MiscTools` for the path from the root down to its own transform and appends
 * the new state, as in "root/child enabled".
 */
#include "src/core/log_object_state_change.h"

#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "src/core/misc_tools.h"

KR_COMPONENT(LogObjectStateChange);

void LogObjectStateChange::OnEnable() { engine::Debug::LogError(MiscTools::GetFullTransformName(transform()) + " enabled"); }

void LogObjectStateChange::OnDisable() {
    engine::Debug::LogError(MiscTools::GetFullTransformName(transform()) + " disabled");
}
