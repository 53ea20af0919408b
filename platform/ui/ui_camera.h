// The toolkit camera: an orthographic camera that shows `nativeResolutionHeight` world units across
// the screen's height, centred on its object, and maps screen pixels to world points and back.
// Interface items under its object are touched through it; the camera with the higher `depth` is
// drawn over the others. A behaviour on the camera object; main thread only.
#pragma once

#include <string>
#include <string_view>

#include "platform/engine/behaviour.h"
#include "platform/engine/rect.h"
#include "platform/engine/vector2.h"
#include "platform/engine/vector3.h"

namespace ui {

class UICamera : public engine::Behaviour {
public:
    int nativeResolutionWidth = 960;
    int nativeResolutionHeight = 640;
    float depth = 0.0f;

    engine::Vector2 NativeResolution() const;
    // The screen in pixels.
    engine::Vector2 TargetResolution() const;
    // World units per screen pixel.
    float UnitsPerPixel() const;
    // The visible area in the camera's local units, centred on the camera.
    engine::Rect ScreenExtents() const;
    // The camera that turns world points into screen pixels: headless, the toolkit camera itself.
    const UICamera* ScreenCamera() const { return this; }

    // A screen point (pixels, z = distance in front of the camera) to the world, and back.
    engine::Vector3 ScreenToWorldPoint(engine::Vector3 screen) const;
    engine::Vector3 WorldToScreenPoint(engine::Vector3 world) const;

    // The toolkit camera on the object or its nearest ancestor; null when there is none.
    static UICamera* CameraFor(const engine::GameObject* object);

    // The texture-resolution name: the one set, else "2x" when the screen is at least 1.5 times the
    // native height of the first enabled camera (640 without one), else "1x".
    static std::string CurrentPlatform();
    // An empty name returns to the automatic choice.
    static void SetCurrentPlatform(std::string name);

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace ui
