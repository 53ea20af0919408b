// `CameraHangar`: what the hangar camera reads of the hangar and interface above it: the pager's
// active page rights and its page changes, the module shop's module in view and the models' look
// points, the vehicle in view and its camera parameters, the leaderboard's scrolling, and the
// interface cameras and panels that bound the touch area. Installed through `UpwardLink` by the
// installers; without it there is no hangar: no page, no module, no vehicle. Main thread only.
#pragma once

#include <string>

#include "platform/engine/delegate.h"
#include "platform/engine/ref.h"
#include "src/data/records/module_type.h"

namespace engine {
class Transform;
}
namespace render {
class Camera;
class Renderer;
}
namespace ui {
class UICamera;
}
class HangarVehicleCamParams;

// The look point of one module type on a hangar model, and the pivot the camera flies to.
struct CamLookTransform {
    engine::Ref<engine::Transform> LookTransform;
    engine::Ref<engine::Transform> Pivot;
};

class CameraHangar {
public:
    // Called with the names of the page left (null: none) and of the page opened.
    using PageChangeHandler = engine::Delegate<void(const std::string*, const std::string&)>;
    using CamParamsHandler = engine::Delegate<void(HangarVehicleCamParams*)>;

    virtual ~CameraHangar() = default;

    // `GUIPager.ActivePage.AllowCamRotationControl` and `AllowCamRotation`; false without a page.
    virtual bool CanControlCam() const { return false; }
    virtual bool CanRotateCam() const { return false; }
    // `GUIPager.OnPageChange`.
    virtual void AddPageChangeHandler(const PageChangeHandler& handler) { (void)handler; }
    virtual void RemovePageChangeHandler(const PageChangeHandler& handler) { (void)handler; }

    // The type of `ModuleShop.ModuleInViewData`; `None` without a module in view.
    virtual ModuleType ModuleTypeInView() const { return ModuleType::None; }
    // The look point of `type` on the model in view (`CamLookTransform` of the hangar).
    virtual CamLookTransform FindCamLookTransform(ModuleType type) const {
        (void)type;
        return {};
    }

    // `VehicleShop.HangarVehicleInView`'s object, and its `CamParams`; null without one.
    virtual engine::Transform* VehicleInView() const { return nullptr; }
    virtual HangarVehicleCamParams* VehicleInViewCamParams() const { return nullptr; }
    // Puts `handler` on the vehicle in view's `CamParamsLoaded` once, whatever was there before.
    virtual void ListenToCamParamsOfVehicleInView(const CamParamsHandler& handler) { (void)handler; }
    virtual void StopListeningToCamParams(const CamParamsHandler& handler) { (void)handler; }
    // The camera parameters among the children of `ProfileInfo.InstalledHangarVehicle`, or null.
    virtual HangarVehicleCamParams* InstalledVehicleCamParams() const { return nullptr; }

    // `ScoresPage.IsScrolling`.
    virtual bool IsLeaderboardScrolling() const { return false; }

    // `HangarController.GuiCamera`; null without a hangar controller.
    virtual render::Camera* GuiCamera() const { return nullptr; }
    // `HangarController.SpriteGuiCamera`, or null.
    virtual ui::UICamera* SpriteGuiCamera() const { return nullptr; }
    // The leaderboard box's main background while its main layout is shown, else null.
    virtual render::Renderer* ShownLeaderboardBackground() const { return nullptr; }
    // Whether the right panel exists and is active, and the renderer of its scroll area.
    virtual bool IsRightPanelActive() const { return false; }
    virtual render::Renderer* RightPanelScrollArea() const { return nullptr; }
};
