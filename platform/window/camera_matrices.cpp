/*
 * Builds the clip-space matrices for the world camera and for the interface, and the model matrix
 * that is applied before either. Points are column vectors, so the step applied first stands on
 * the right of a product. Each call reads the camera and, for the interface, the Screen size
 * afresh, so a kept result goes stale when these change.
 */
#include "platform/window/camera_matrices.h"

#include <cmath>

#include "platform/engine/mathf.h"
#include "platform/engine/screen.h"
#include "platform/engine/transform.h"
#include "platform/render/camera.h"
#include "platform/ui/ui_camera.h"

namespace window {

engine::Matrix4x4 ViewProjection(const render::Camera& camera) {
    const engine::Transform* pose = camera.transform();
    // The scale is fixed at one, so scaling the camera's object does not stretch the picture.
    const engine::Matrix4x4 view =
        engine::Matrix4x4::TRS(pose->position(), pose->rotation(), engine::Vector3::one()).inverse();
    const float n = camera.nearClipPlane();
    const float f = camera.farClipPlane();
    // World units when orthographic; in perspective, the half height seen at distance 1, so a 90
    // degree field of view gives tan 45 = 1.
    const float halfHeight = camera.orthographic()
                                 ? camera.orthographicSize()
                                 : std::tan(camera.fieldOfView() * 0.5f * engine::Mathf::Deg2Rad);
    const float halfWidth = halfHeight * camera.aspect();
    engine::Matrix4x4 projection = engine::Matrix4x4::zero();
    projection(0, 0) = 1.0f / halfWidth;
    projection(1, 1) = 1.0f / halfHeight;
    if (camera.orthographic()) {
        projection(2, 2) = 2.0f / (f - n);
        projection(2, 3) = -(f + n) / (f - n);
        projection(3, 3) = 1.0f;
    } else {
        // Camera space looks down +z, so w is the distance in front of the camera.
        projection(2, 2) = (f + n) / (f - n);
        // With n = 1 and f = 3 the depth row is 2z - 3: z = 1 gives -1 over w = 1, and z = 3 gives
        // 3 over w = 3, so depth runs from -1 to 1.
        projection(2, 3) = -2.0f * f * n / (f - n);
        projection(3, 2) = 1.0f;
    }
    return projection * view;
}

engine::Matrix4x4 InterfaceProjection(const ui::UICamera& camera, float depthRange) {
    const float k = camera.UnitsPerPixel();
    const float halfWidth = static_cast<float>(engine::Screen::width()) * 0.5f * k;
    const float halfHeight = static_cast<float>(engine::Screen::height()) * 0.5f * k;
    const engine::Vector3 origin = camera.transform()->position();
    engine::Matrix4x4 m = engine::Matrix4x4::zero();
    // At 800 pixels wide and 0.01 units a pixel, halfWidth is 4, so a point 4 units right of the
    // camera lands at x = 1. The camera's rotation is not used.
    m(0, 0) = 1.0f / halfWidth;
    m(0, 3) = -origin.x / halfWidth;
    m(1, 1) = 1.0f / halfHeight;
    m(1, 3) = -origin.y / halfHeight;
    m(2, 2) = 1.0f / depthRange;
    m(2, 3) = -origin.z / depthRange;
    m(3, 3) = 1.0f;
    return m;
}

engine::Matrix4x4 LocalToWorld(const engine::Transform& transform) {
    return engine::Matrix4x4::TRS(transform.position(), transform.rotation(), transform.lossyScale());
}

}  // namespace window
