/*
 * Flips each live transform by negating its local x scale; a second call therefore undoes the
 * first.
 */
#include "src/gui/widgets/mirror_controls.h"

#include "platform/engine/component_registry.h"

KR_DERIVED_COMPONENT(MirrorControls, SwapableControls, KR_FIELD(objectsForMirror));

void MirrorControls::Swap() {
    for (const engine::Ref<engine::Transform>& mirrored : objectsForMirror) {
        if (!mirrored) continue;
        const engine::Vector3 scale = mirrored->localScale();
        mirrored->SetLocalScale({-scale.x, scale.y, scale.z});
    }
}
