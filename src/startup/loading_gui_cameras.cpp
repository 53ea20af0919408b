/*
 * Looks the loading controller up afresh on every call and keeps nothing, so without a controller
 * `Exists` is false and both cameras are null.
 */
#include "src/startup/loading_gui_cameras.h"

#include "src/startup/loading.h"

bool LoadingGuiCamerasLink::Exists() const { return Loading::Instance() != nullptr; }

render::Camera* LoadingGuiCamerasLink::GuiCamera() const {
    const Loading* loading = Loading::Instance();
    return loading != nullptr ? loading->GuiCamera() : nullptr;
}

ui::UICamera* LoadingGuiCamerasLink::SpriteGuiCamera() const {
    const Loading* loading = Loading::Instance();
    return loading != nullptr ? loading->SpriteGuiCamera() : nullptr;
}
