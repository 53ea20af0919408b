// `HangarLink`: the hangar's side of the lower layers' interfaces: the loading scene's
// `HangarEntry` (whether the next entry is a first one, from `HangarController`), the profile's
// `ProfileHangar` (whether the hangar is there and initialised, its refuelling, the reload of its
// scene and the calibration the settings page holds), the pager's `PagerHangarLink` (whether a
// hangar controller exists), the game data's `HangarGuiCameras` (the controller's interface
// cameras) and the shadow planes' `HangarShadowPlanes` (whether the controller keeps them at every
// quality level). Stateless; installed by `LinksInstaller`; main thread only.
#pragma once

#include "src/data/gui_camera_source.h"
#include "src/data/profile_hangar.h"
#include "src/fx/effects/hangar_shadow_planes.h"
#include "src/gui/pages/pager_hangar_link.h"
#include "src/startup/hangar_entry.h"

class HangarLink : public HangarEntry,
                   public ProfileHangar,
                   public PagerHangarLink,
                   public HangarGuiCameras,
                   public HangarShadowPlanes {
public:
    bool HangarExists() const override;
    bool HangarInitialized() const override;
    void RefuelByTime(double seconds) override;
    void ReloadHangar(const std::string& scene) override;
    bool FirstEnter() const override;
    std::optional<engine::Vector3> SettingsAcceleration() const override;

    bool Exists() const override { return HangarExists(); }
    render::Camera* GuiCamera() const override;
    ui::UICamera* SpriteGuiCamera() const override;

    bool ForceShadowPlaneShow() const override;
};
