#include "src/hangar/cam_look_points.h"

#include <string>

#include "platform/engine/debug.h"
#include "platform/engine/transform.h"
#include "src/data/game_titles.h"
#include "src/data/profile_info.h"
#include "src/hangar/vehicle_shop.h"

namespace {

engine::Transform* SearchRoot() {
    if (HangarVehicle* inView = VehicleShop::HangarVehicleInView()) {
        engine::Transform* model = inView->transform();
        return model->childCount() > 0 ? model->GetChild(0) : nullptr;
    }
    HangarVehicle* installed = ProfileInfo::InstalledHangarVehicle();
    return installed != nullptr ? installed->transform() : nullptr;
}

}  // namespace

CamLookTransform FindCamLookTransform(ModuleType type) {
    CamLookTransform found;
    if (engine::Transform* root = SearchRoot()) {
        found.LookTransform = root->Find("CamLookPoints/" + std::string(EnumNames::Name(type)));
    }
    if (found.LookTransform) {
        found.Pivot = found.LookTransform->Find("pivot");
    } else if (!GameTitles::IsGame(Game::Zundrak)) {
        engine::Debug::LogError("lookTransform == null");
    }
    return found;
}
