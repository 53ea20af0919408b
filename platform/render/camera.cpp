/*
 * Checks a camera's settings against their limits and maps points between world, viewport and
 * screen by plain arithmetic on the object's position and rotation, without a projection matrix.
 * World points pass through camera space and are scaled by the half extents; the pixel rectangle,
 * worked out from the current screen size on each call, supplies the aspect and the screen step.
 * Rays are built from the same mappings. Enabled cameras share one list, which OnEnable and
 * OnDisable maintain.
 */
#include "platform/render/camera.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <fmt/format.h>

#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "platform/engine/mathf.h"
#include "platform/engine/screen.h"
#include "platform/engine/transform.h"

namespace render {
namespace {

constexpr float kMinFieldOfView = 0.00001f;
constexpr float kMaxFieldOfView = 179.0f;
constexpr float kMinOrthographicSize = 0.00001f;
constexpr float kDefaultNear = 0.3f;
constexpr float kDefaultFar = 1000.0f;

// Holds plain pointers, so a camera has to leave through OnDisable before it is destroyed, or the
// search in main() would read a dangling one.
std::vector<Camera*> g_enabled;

// std::clamp would pass NaN through, since both of its comparisons are false, so NaN becomes 0
// first.
float Clamp01(float value) { return std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f); }

}  // namespace

Camera* Camera::main() {
    for (Camera* camera : g_enabled) {
        if (camera->CompareTag(kMainCameraTag)) return camera;
    }
    return nullptr;
}

// The span views the live list: enabling or disabling a camera while walking it can invalidate the
// walk.
std::span<Camera* const> Camera::allCameras() { return g_enabled; }

void Camera::SetFieldOfView(float degrees) {
    const float held = std::isnan(degrees) ? m_fieldOfView : std::clamp(degrees, kMinFieldOfView, kMaxFieldOfView);
    // NaN is unequal to everything, so it is reported here as well, although the current angle is
    // kept; 200 is reported and held at 179.
    if (held != degrees) engine::Debug::LogError(fmt::format("Camera field of view {0} is out of range", degrees));
    m_fieldOfView = held;
}

void Camera::SetNearClipPlane(float distance) {
    // The negated comparisons also catch NaN. Each plane is checked against the other's current
    // value, so moving from 0.3..1000 to 2000..5000 needs the far plane set first.
    if (!(distance > 0.0f) || !(distance < m_farClipPlane)) {
        engine::Debug::LogError(fmt::format("Camera near clip plane {0} must lie between 0 and the far plane", distance));
        return;
    }
    m_nearClipPlane = distance;
}

void Camera::SetFarClipPlane(float distance) {
    if (!(distance > m_nearClipPlane) || std::isinf(distance)) {
        engine::Debug::LogError(fmt::format("Camera far clip plane {0} must lie beyond the near plane", distance));
        return;
    }
    m_farClipPlane = distance;
}

void Camera::SetOrthographicSize(float size) {
    if (!(size >= kMinOrthographicSize) || std::isinf(size)) {
        engine::Debug::LogError(fmt::format("Camera orthographic size {0} is out of range", size));
        return;
    }
    m_orthographicSize = size;
}

void Camera::SetRect(engine::Rect viewport) {
    const float xMin = Clamp01(viewport.xMin()), yMin = Clamp01(viewport.yMin());
    // Each maximum is raised to at least its minimum, so the size is never negative: a span from
    // 1.2 to 1.5 collapses to 1..1 with zero width.
    m_rect = engine::Rect::MinMaxRect(xMin, yMin, std::max(xMin, Clamp01(viewport.xMax())),
                                      std::max(yMin, Clamp01(viewport.yMax())));
}

engine::Rect Camera::pixelRect() const {
    const float width = static_cast<float>(engine::Screen::width());
    const float height = static_cast<float>(engine::Screen::height());
    return {m_rect.x * width, m_rect.y * height, m_rect.width * width, m_rect.height * height};
}

// Rounds to the nearest pixel instead of truncating: half of a 1365 pixel wide screen is 682.5 and
// gives 683.
int Camera::pixelWidth() const { return static_cast<int>(std::lround(pixelRect().width)); }
int Camera::pixelHeight() const { return static_cast<int>(std::lround(pixelRect().height)); }

float Camera::aspect() const {
    const engine::Rect pixels = pixelRect();
    return pixels.height > 0.0f ? pixels.width / pixels.height : 1.0f;
}

engine::Vector3 Camera::ToCameraSpace(engine::Vector3 world) const {
    const engine::Transform* own = transform();
    // The position is taken off before the rotation is undone, the reverse of FromCameraSpace, so
    // that the two cancel out.
    return engine::Quaternion::Inverse(own->rotation()) * (world - own->position());
}

engine::Vector3 Camera::FromCameraSpace(engine::Vector3 local) const {
    const engine::Transform* own = transform();
    return own->position() + own->rotation() * local;
}

engine::Vector2 Camera::HalfExtents() const {
    const float halfHeight =
        m_orthographic ? m_orthographicSize : std::tan(m_fieldOfView * 0.5f * engine::Mathf::Deg2Rad);
    return {halfHeight * aspect(), halfHeight};
}

engine::Vector3 Camera::WorldToViewportPoint(engine::Vector3 world) const {
    const engine::Vector3 local = ToCameraSpace(world);
    engine::Vector2 half = HalfExtents();
    if (!m_orthographic) {
        // On the camera's plane nothing projects; the engine answers with the centre.
        if (local.z == 0.0f) return {0.5f, 0.5f, 0.0f};
        // The visible half size grows with distance. At a 90 degree field of view and distance 10
        // it is 10 high, so a point 5 above the axis lands at y = 0.75. Behind the camera the
        // negative z mirrors both axes.
        half = half * local.z;
    }
    return {0.5f + 0.5f * local.x / half.x, 0.5f + 0.5f * local.y / half.y, local.z};
}

engine::Vector3 Camera::ViewportToWorldPoint(engine::Vector3 viewport) const {
    engine::Vector2 half = HalfExtents();
    // A perspective viewport point needs a real distance in z: with z = 0 every x and y ends up at
    // the camera's own position.
    if (!m_orthographic) half = half * viewport.z;
    return FromCameraSpace({(viewport.x * 2.0f - 1.0f) * half.x, (viewport.y * 2.0f - 1.0f) * half.y, viewport.z});
}

engine::Vector3 Camera::ViewportToScreenPoint(engine::Vector3 viewport) const {
    const engine::Rect pixels = pixelRect();
    return {pixels.x + viewport.x * pixels.width, pixels.y + viewport.y * pixels.height, viewport.z};
}

engine::Vector3 Camera::ScreenToViewportPoint(engine::Vector3 screen) const {
    const engine::Rect pixels = pixelRect();
    // An empty pixel rectangle divides by 1 instead of 0, so the result stays finite.
    const float width = pixels.width > 0.0f ? pixels.width : 1.0f;
    const float height = pixels.height > 0.0f ? pixels.height : 1.0f;
    return {(screen.x - pixels.x) / width, (screen.y - pixels.y) / height, screen.z};
}

engine::Vector3 Camera::WorldToScreenPoint(engine::Vector3 world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

engine::Vector3 Camera::ScreenToWorldPoint(engine::Vector3 screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

engine::Ray Camera::ViewportPointToRay(engine::Vector3 viewport) const {
    const engine::Vector3 onNear = ViewportToWorldPoint({viewport.x, viewport.y, m_nearClipPlane});
    // Perspective sight lines fan out from the camera's position, while orthographic ones are
    // parallel and differ only in their start on the near plane.
    const engine::Vector3 direction = m_orthographic ? transform()->forward() : onNear - transform()->position();
    return {onNear, direction};
}

engine::Ray Camera::ScreenPointToRay(engine::Vector3 screen) const {
    return ViewportPointToRay(ScreenToViewportPoint(screen));
}

void Camera::Awake() {
    // Stored values come straight from the scene; hold them to the same limits as the setters.
    SetFieldOfView(m_fieldOfView);
    SetOrthographicSize(m_orthographicSize);
    SetRect(m_rect);
    // The planes are judged and replaced as a pair: near 5 with far 2 falls back to 0.3 and 1000,
    // because replacing just one could still leave them in the wrong order.
    if (!(m_nearClipPlane > 0.0f) || !(m_farClipPlane > m_nearClipPlane) || std::isinf(m_farClipPlane)) {
        engine::Debug::LogError(fmt::format("Camera clip planes {0} to {1} are out of range; {2} to {3} are used",
                                            m_nearClipPlane, m_farClipPlane, kDefaultNear, kDefaultFar));
        m_nearClipPlane = kDefaultNear;
        m_farClipPlane = kDefaultFar;
    }
}

// Appending keeps the order of enabling, which decides main() when several cameras carry the tag;
// a camera that is disabled and enabled again moves to the end.
void Camera::OnEnable() { g_enabled.push_back(this); }

void Camera::OnDisable() { std::erase(g_enabled, this); }

const bool Camera::s_registered = engine::ComponentRegistry::RegisterClass<Camera, void>(
    engine::ComponentRegistry::Kind::Component, "Camera",
    {engine::MakeField("fieldOfView", &Camera::m_fieldOfView), engine::MakeField("nearClipPlane", &Camera::m_nearClipPlane),
     engine::MakeField("farClipPlane", &Camera::m_farClipPlane), engine::MakeField("orthographic", &Camera::m_orthographic),
     engine::MakeField("orthographicSize", &Camera::m_orthographicSize), engine::MakeField("rect", &Camera::m_rect),
     engine::MakeField("depth", &Camera::m_depth), engine::MakeField("cullingMask", &Camera::m_cullingMask),
     engine::MakeField("clearFlags", &Camera::m_clearFlags),
     engine::MakeField("depthTextureMode", &Camera::m_depthTextureMode)});

}  // namespace render
