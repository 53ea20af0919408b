// `PagerHangarLink`: what the interface library asks of the hangar above it: whether a hangar
// controller exists (`HangarController.Instance`) and its interface cameras. The defaults mean
// "no hangar". Installed through `UpwardLink` by the hangar's link; main thread only.
#pragma once

namespace render {
class Camera;
}
namespace ui {
class UICamera;
}

class PagerHangarLink {
public:
    virtual ~PagerHangarLink() = default;
    virtual bool HangarExists() const { return false; }
    // The engine camera of the hangar interface (world points to screen points).
    virtual render::Camera* GuiCamera() const { return nullptr; }
    // The sprite toolkit's camera of the hangar interface.
    virtual ui::UICamera* SpriteGuiCamera() const { return nullptr; }
};
