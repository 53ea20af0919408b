// Keeps its object at a corner, an edge centre or the centre of a toolkit camera's visible area,
// plus an offset in world units, and follows it whenever the screen's resolution (or the camera)
// changes. The camera is the one set, else the nearest toolkit camera above the object.
// A behaviour; main thread only.
#pragma once

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/vector2.h"
#include "platform/engine/vector3.h"
#include "platform/ui/anchor.h"
#include "platform/ui/ui_camera.h"

namespace ui {


class CameraAnchor : public engine::Behaviour {
public:
    Anchor anchorPoint = Anchor::UpperLeft;
    engine::Vector2 offset;

    // The camera set on the anchor; null when it follows the camera above it.
    UICamera* AnchorCamera() const { return m_camera.Get(); }
    void SetAnchorCamera(UICamera* camera);
    // Places the object now; nothing without a camera.
    void Reposition();

    void Start() override;
    // Re-places the object only when the screen or the camera moved.
    void Update() override;

private:
    UICamera* Camera() const;

    engine::Ref<UICamera> m_camera;
    int m_screenWidth = -1;
    int m_screenHeight = -1;
    engine::Vector3 m_cameraPosition;
    const UICamera* m_placedBy = nullptr;
};

}  // namespace ui
