/*
 * The first Awake sets a static flag, and that flag decides whether an object persists or is
 * destroyed.
 */
#include "src/fx/scenery/indestructible_object.h"

#include "platform/engine/component_registry.h"
#include "platform/engine/scene_manager.h"

KR_COMPONENT(IndestructibleObject);

void IndestructibleObject::Awake() {
    if (isInstantiated) {
        engine::Object::Destroy(gameObject());
        return;
    }
    isInstantiated = true;
    engine::DontDestroyOnLoad(gameObject());
}
