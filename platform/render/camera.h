// A camera of the scene: what it sees (perspective with a vertical field of view, or orthographic
// with a half height), its clip planes, the part of the screen it draws to (a viewport rectangle in
// 0..1), its drawing order and culling mask. Headless: it draws nothing, but maps points between
// world, viewport and screen (the headless screen's pixels, origin bottom left) and makes rays, so
// aiming and effects code runs. The main camera is the first enabled one tagged "MainCamera".
// A behaviour owned by its GameObject; main thread only.
#pragma once

#include <cstdint>
#include <span>

#include "platform/engine/behaviour.h"
#include "platform/engine/ray.h"
#include "platform/engine/rect.h"
#include "platform/engine/vector3.h"

namespace render {

enum class CameraClearFlags : int32_t { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };

enum class DepthTextureMode : int32_t { None = 0, Depth = 1, DepthNormals = 2, MotionVectors = 4 };

class Camera final : public engine::Behaviour {
public:
    static constexpr std::string_view kMainCameraTag = "MainCamera";

    // The first enabled camera tagged "MainCamera" on an active object; null when there is none.
    static Camera* main();
    // Every enabled camera on an active object, in the order they were enabled.
    static std::span<Camera* const> allCameras();
    static int allCamerasCount() { return static_cast<int>(allCameras().size()); }

    // Vertical, in degrees; kept within 0.00001..179 (a value outside is clamped with an error line).
    float fieldOfView() const { return m_fieldOfView; }
    void SetFieldOfView(float degrees);
    // The near plane stays above 0 and the far plane beyond it; other values are refused.
    float nearClipPlane() const { return m_nearClipPlane; }
    void SetNearClipPlane(float distance);
    float farClipPlane() const { return m_farClipPlane; }
    void SetFarClipPlane(float distance);
    bool orthographic() const { return m_orthographic; }
    void SetOrthographic(bool value) { m_orthographic = value; }
    // Half the visible height in world units, for an orthographic camera.
    float orthographicSize() const { return m_orthographicSize; }
    void SetOrthographicSize(float size);
    // The viewport rectangle, clamped into 0..1.
    const engine::Rect& rect() const { return m_rect; }
    void SetRect(engine::Rect viewport);
    // The viewport in screen pixels.
    engine::Rect pixelRect() const;
    int pixelWidth() const;
    int pixelHeight() const;
    // Width over height of the pixel rectangle (1 when it has no height).
    float aspect() const;
    // Higher draws later, over the others.
    float depth() const { return m_depth; }
    void SetDepth(float depth) { m_depth = depth; }
    int32_t cullingMask() const { return m_cullingMask; }
    void SetCullingMask(int32_t mask) { m_cullingMask = mask; }
    CameraClearFlags clearFlags() const { return m_clearFlags; }
    void SetClearFlags(CameraClearFlags flags) { m_clearFlags = flags; }
    DepthTextureMode depthTextureMode() const { return m_depthTextureMode; }
    void SetDepthTextureMode(DepthTextureMode mode) { m_depthTextureMode = mode; }

    // Viewport points are (0..1, 0..1, distance in front of the camera in world units); screen
    // points the same in pixels. Points behind the camera get a negative z.
    engine::Vector3 WorldToViewportPoint(engine::Vector3 world) const;
    engine::Vector3 ViewportToWorldPoint(engine::Vector3 viewport) const;
    engine::Vector3 WorldToScreenPoint(engine::Vector3 world) const;
    engine::Vector3 ScreenToWorldPoint(engine::Vector3 screen) const;
    engine::Vector3 ViewportToScreenPoint(engine::Vector3 viewport) const;
    engine::Vector3 ScreenToViewportPoint(engine::Vector3 screen) const;
    // From the near plane through the point (z ignored): away from the camera's position, or
    // along its forward axis when orthographic.
    engine::Ray ViewportPointToRay(engine::Vector3 viewport) const;
    engine::Ray ScreenPointToRay(engine::Vector3 screen) const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // The point in the camera's own axes: x right, y up, z forward (scale is not applied).
    engine::Vector3 ToCameraSpace(engine::Vector3 world) const;
    engine::Vector3 FromCameraSpace(engine::Vector3 local) const;
    // Half the visible width and height at distance 1 (perspective) or at any distance (orthographic).
    engine::Vector2 HalfExtents() const;

    float m_fieldOfView = 60.0f;
    float m_nearClipPlane = 0.3f;
    float m_farClipPlane = 1000.0f;
    bool m_orthographic = false;
    float m_orthographicSize = 5.0f;
    engine::Rect m_rect{0.0f, 0.0f, 1.0f, 1.0f};
    float m_depth = 0.0f;
    int32_t m_cullingMask = -1;
    CameraClearFlags m_clearFlags = CameraClearFlags::Skybox;
    DepthTextureMode m_depthTextureMode = DepthTextureMode::None;

    static const bool s_registered;
};

}  // namespace render
