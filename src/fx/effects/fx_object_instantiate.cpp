/*
 * Makes one child per template in a single pass at start; empty slots in the list are skipped.
 */
#include "src/fx/effects/fx_object_instantiate.h"

#include "platform/engine/component_registry.h"
#include "platform/engine/instantiate.h"

KR_COMPONENT(FX_ObjectInstantiate, KR_FIELD(obj));

void FX_ObjectInstantiate::Start() {
    for (const std::shared_ptr<engine::ObjectTemplate>& original : obj) {
        if (original != nullptr) engine::Instantiate(*original, transform());
    }
}
