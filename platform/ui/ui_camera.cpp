/*
 * Maps between screen pixels and world units with one factor, UnitsPerPixel, taken from heights
 * alone. ScreenExtents and the two point mappings build on it, measuring from the middle of the
 * screen and the object's position. Enabled cameras add themselves to a shared list, whose first
 * entry helps CurrentPlatform choose a texture-resolution name when none was set.
 */
#include "platform/ui/ui_camera.h"

#include <algorithm>
#include <vector>

#include "platform/engine/component_registry.h"
#include "platform/engine/screen.h"
#include "platform/engine/transform.h"

namespace ui {
namespace {

struct CameraState {
    std::vector<UICamera*> enabled;
    std::string platform;
};

CameraState& UiCameraState() {
    static CameraState state;
    return state;
}

}  // namespace

engine::Vector2 UICamera::NativeResolution() const {
    return {static_cast<float>(nativeResolutionWidth), static_cast<float>(nativeResolutionHeight)};
}

engine::Vector2 UICamera::TargetResolution() const {
    return {static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())};
}

float UICamera::UnitsPerPixel() const {
    // Both heights are held to at least 1, so the factor is never zero and WorldToScreenPoint can
    // divide by it. A native height of 640 on 1280 pixels gives 0.5.
    const int height = std::max(1, engine::Screen::height());
    return static_cast<float>(std::max(1, nativeResolutionHeight)) / static_cast<float>(height);
}

engine::Rect UICamera::ScreenExtents() const {
    // The width follows the screen's shape, not `nativeResolutionWidth`: 1920 by 1280 pixels at
    // 0.5 give 960 by 640 units, starting at -480, -320.
    const engine::Vector2 size = TargetResolution() * UnitsPerPixel();
    return {-size.x * 0.5f, -size.y * 0.5f, size.x, size.y};
}

engine::Vector3 UICamera::ScreenToWorldPoint(engine::Vector3 screen) const {
    const engine::Vector2 half = TargetResolution() * 0.5f;
    const float k = UnitsPerPixel();
    const engine::Vector3 origin = transform()->position();
    // Only the object's position counts here, not its rotation or scale. On a 1920 by 1280 screen
    // at 0.5, the pixel (1920, 1280) lies at +480, +320 from the camera.
    return {origin.x + (screen.x - half.x) * k, origin.y + (screen.y - half.y) * k, origin.z + screen.z};
}

engine::Vector3 UICamera::WorldToScreenPoint(engine::Vector3 world) const {
    const engine::Vector2 half = TargetResolution() * 0.5f;
    const float k = UnitsPerPixel();
    const engine::Vector3 origin = transform()->position();
    // The reverse of ScreenToWorldPoint; the two must change together.
    return {(world.x - origin.x) / k + half.x, (world.y - origin.y) / k + half.y, world.z - origin.z};
}

UICamera* UICamera::CameraFor(const engine::GameObject* object) {
    return object != nullptr ? object->GetComponentInParent<UICamera>() : nullptr;
}

std::string UICamera::CurrentPlatform() {
    const CameraState& s = UiCameraState();
    if (!s.platform.empty()) return s.platform;
    const int native = s.enabled.empty() ? 640 : std::max(1, s.enabled.front()->nativeResolutionHeight);
    // Tests for 1.5 times in whole numbers: against 640, a height of 960 compares 1920 with 1920
    // and gives "2x", while 959 gives "1x".
    return engine::Screen::height() * 2 >= native * 3 ? "2x" : "1x";
}

void UICamera::SetCurrentPlatform(std::string name) { UiCameraState().platform = std::move(name); }

// Added at the back, so the camera enabled longest stays first and decides the automatic name.
void UICamera::OnEnable() { UiCameraState().enabled.push_back(this); }

void UICamera::OnDisable() {
    auto& list = UiCameraState().enabled;
    // The list holds plain pointers, so a camera has to leave it before it is destroyed; the next
    // one then becomes first.
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

KR_COMPONENT(UICamera, KR_FIELD(nativeResolutionWidth), KR_FIELD(nativeResolutionHeight), KR_FIELD(depth));

}  // namespace ui
