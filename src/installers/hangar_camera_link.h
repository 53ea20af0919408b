// `HangarCameraLink`: the installers' answer to the hangar camera's `CameraHangar`: the pager's
// active page and page changes, the module shop's module in view and the models' look points, the
// vehicle shop's model in view with its camera parameters, the leaderboard's scrolling and box, the
// hangar's interface cameras and right panel. Stateless; installed by `LinksInstaller`; main thread
// only.
#pragma once

#include "src/fx/cameras/camera_hangar.h"

class HangarCameraLink : public CameraHangar {
public:
    bool CanControlCam() const override;
    bool CanRotateCam() const override;
    void AddPageChangeHandler(const PageChangeHandler& handler) override;
    void RemovePageChangeHandler(const PageChangeHandler& handler) override;
    ModuleType ModuleTypeInView() const override;
    CamLookTransform FindCamLookTransform(ModuleType type) const override;
    engine::Transform* VehicleInView() const override;
    HangarVehicleCamParams* VehicleInViewCamParams() const override;
    void ListenToCamParamsOfVehicleInView(const CamParamsHandler& handler) override;
    void StopListeningToCamParams(const CamParamsHandler& handler) override;
    HangarVehicleCamParams* InstalledVehicleCamParams() const override;
    bool IsLeaderboardScrolling() const override;
    render::Camera* GuiCamera() const override;
    ui::UICamera* SpriteGuiCamera() const override;
    render::Renderer* ShownLeaderboardBackground() const override;
    bool IsRightPanelActive() const override;
    render::Renderer* RightPanelScrollArea() const override;
};
