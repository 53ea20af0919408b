/*
 * Moves the listed objects down once, at start, if the main camera's aspect calls for it.
 */
#include "src/gui/widgets/sprite_helper.h"

#include <cmath>

#include "platform/engine/component_registry.h"
#include "platform/engine/transform.h"
#include "platform/render/camera.h"

KR_COMPONENT(SpriteHelper, KR_FIELD(ladies));

void SpriteHelper::Start() {
    const render::Camera* camera = render::Camera::main();
    // 1280 x 1024 gives 1.25 and so 125; 4:3 gives 134 and leaves everything in place.
    if (camera == nullptr || std::ceil(camera->aspect() * 100.0f) != 125.0f) return;
    for (const engine::Ref<engine::GameObject>& lady : ladies) {
        if (!lady) continue;
        engine::Transform* t = lady->transform();
        t->SetLocalPosition(t->localPosition() - engine::Vector3(0.0f, 50.0f, 0.0f));
    }
}
