/*
 * Translates the hangar camera's questions into lookups on the pager, the shops, the leaderboard
 * and the right panel. Each answer is fetched anew, and a missing screen or object yields null,
 * false or `ModuleType::None`. The camera parameter handlers are attached to whichever vehicle is
 * in view at the time of the call, so the order of view changes and unsubscribing matters.
 */
#include "src/installers/hangar_camera_link.h"

#include "platform/engine/game_object.h"
#include "platform/render/renderer.h"
#include "src/data/game_data.h"
#include "src/data/profile_info.h"
#include "src/gui/pages/gui_pager.h"
#include "src/hangar/cam_look_points.h"
#include "src/hangar/hangar_controller.h"
#include "src/hangar/module_shop.h"
#include "src/hangar/right_panel.h"
#include "src/hangar/vehicle_shop.h"
#include "src/progression/scores_controller.h"
#include "src/progression/scores_page.h"

// With no active page the camera may not be controlled. This permission is separate from the one
// in `CanRotateCam`, and a page can grant one without the other.
bool HangarCameraLink::CanControlCam() const {
    const GUIPager::Page* page = GUIPager::ActivePage();
    return page != nullptr && page->AllowCamRotationControl();
}

bool HangarCameraLink::CanRotateCam() const {
    const GUIPager::Page* page = GUIPager::ActivePage();
    return page != nullptr && page->AllowCamRotation();
}

void HangarCameraLink::AddPageChangeHandler(const PageChangeHandler& handler) { GUIPager::OnPageChange += handler; }

void HangarCameraLink::RemovePageChangeHandler(const PageChangeHandler& handler) { GUIPager::OnPageChange -= handler; }

ModuleType HangarCameraLink::ModuleTypeInView() const {
    const ModuleShop* shop = ModuleShop::Instance();
    // Two lookups can come up empty, the shop and its module in view; both end as
    // `ModuleType::None`.
    const ModuleData* module = shop != nullptr ? shop->ModuleInViewData() : nullptr;
    return module != nullptr ? module->type : ModuleType::None;
}

// The leading `::` selects the free function. Without it the name would find this member and call
// itself forever.
CamLookTransform HangarCameraLink::FindCamLookTransform(ModuleType type) const { return ::FindCamLookTransform(type); }

engine::Transform* HangarCameraLink::VehicleInView() const {
    HangarVehicle* vehicle = VehicleShop::HangarVehicleInView();
    return vehicle != nullptr ? vehicle->transform() : nullptr;
}

HangarVehicleCamParams* HangarCameraLink::VehicleInViewCamParams() const {
    const HangarVehicle* vehicle = VehicleShop::HangarVehicleInView();
    return vehicle != nullptr ? vehicle->CamParams() : nullptr;
}

void HangarCameraLink::ListenToCamParamsOfVehicleInView(const CamParamsHandler& handler) {
    if (HangarVehicle* vehicle = VehicleShop::HangarVehicleInView()) {
        // Removing before adding keeps one subscription per handler: a second call for the same
        // vehicle takes the first one off, then puts it back.
        vehicle->CamParamsLoaded -= handler;
        vehicle->CamParamsLoaded += handler;
    }
}

// Works on the vehicle in view now, not on the one listened to earlier. Call it before the view
// moves to another vehicle, or the handler stays on the old one.
void HangarCameraLink::StopListeningToCamParams(const CamParamsHandler& handler) {
    if (HangarVehicle* vehicle = VehicleShop::HangarVehicleInView()) vehicle->CamParamsLoaded -= handler;
}

HangarVehicleCamParams* HangarCameraLink::InstalledVehicleCamParams() const {
    HangarVehicle* installed = ProfileInfo::InstalledHangarVehicle();
    return installed != nullptr ? installed->gameObject()->GetComponentInChildren<HangarVehicleCamParams>() : nullptr;
}

bool HangarCameraLink::IsLeaderboardScrolling() const { return ScoresPage::IsScrolling(); }

render::Camera* HangarCameraLink::GuiCamera() const {
    // The controller's presence serves as the test for being in the hangar, so another scene's
    // camera is not handed out as the hangar's.
    return HangarController::Instance() != nullptr ? GameData::CurSceneGuiCamera() : nullptr;
}

ui::UICamera* HangarCameraLink::SpriteGuiCamera() const {
    return HangarController::Instance() != nullptr ? GameData::CurSceneSpriteGuiCamera() : nullptr;
}

render::Renderer* HangarCameraLink::ShownLeaderboardBackground() const {
    const ScoresController* scores = ScoresController::Instance();
    // A leaderboard that exists but is hidden counts as absent. The layout reference is tested
    // before it is used.
    if (scores == nullptr || !scores->mainLayout || !scores->mainLayout->isActiveAndEnabled()) return nullptr;
    return scores->mainBackground.Get();
}

bool HangarCameraLink::IsRightPanelActive() const {
    const RightPanel* panel = RightPanel::Instance();
    // `activeInHierarchy` also turns false when a parent is switched off, so a panel inside a
    // hidden parent is reported as inactive.
    return panel != nullptr && panel->rightPanel && panel->rightPanel->activeInHierarchy();
}

render::Renderer* HangarCameraLink::RightPanelScrollArea() const {
    const RightPanel* panel = RightPanel::Instance();
    if (panel == nullptr || !panel->scrollableArea) return nullptr;
    return panel->scrollableArea->gameObject()->GetComponent<render::Renderer>();
}
