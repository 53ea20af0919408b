/*
 * Caches the camera found on waking, then copies another camera's view onto it once per Set call,
 * so later changes to the source are not followed.
 */
#include "src/core/easy_camera.h"

#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"

KR_COMPONENT(EasyCamera);

void EasyCamera::Awake() { camera = gameObject()->GetComponent<render::Camera>(); }

void EasyCamera::Set(const render::Camera* sourceCamera) {
    // Tested before the source, so a missing camera is logged even when sourceCamera is null.
    if (!camera) {
        engine::Debug::LogError(gameObject()->name() + " doesn't contain Camera component!");
        return;
    }
    if (sourceCamera == nullptr) return;
    camera->transform()->SetPosition(sourceCamera->transform()->position());
    camera->transform()->SetRotation(sourceCamera->transform()->rotation());
    camera->SetFieldOfView(sourceCamera->fieldOfView());
    camera->SetOrthographic(sourceCamera->orthographic());
}
