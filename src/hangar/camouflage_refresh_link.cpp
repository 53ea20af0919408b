/*
 * Forwards a model's material change to the bodykit controller below it; a model without one is
 * left alone.
 */
#include "src/hangar/camouflage_refresh_link.h"

#include "platform/engine/game_object.h"
#include "src/hangar/bodykit_controller.h"

void CamouflageRefreshLink::Refresh(engine::GameObject* model) {
    if (model == nullptr) return;
    BodykitController* bodykit = model->GetComponentInChildren<BodykitController>(true);
    if (bodykit == nullptr) return;
    // Defaults go first, because the camouflage is painted over them.
    bodykit->RefreshDefaultMaterials();
    bodykit->RefreshCurrentMaterials();
}
