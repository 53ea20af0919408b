// `LoadingGuiCamerasLink`: the loading scene's side of the game data's `LoadingGuiCameras`: the
// interface cameras of the open loading scene's controller. Stateless; installed by
// `LinksInstaller`; main thread only.
#pragma once

#include "src/data/gui_camera_source.h"

class LoadingGuiCamerasLink : public LoadingGuiCameras {
public:
    bool Exists() const override;
    render::Camera* GuiCamera() const override;
    ui::UICamera* SpriteGuiCamera() const override;
};
