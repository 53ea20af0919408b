/*
 * Builds a path from the module type's enum name and looks it up on the vehicle in view, then on
 * the installed one.
 */
#include "src/hangar/cam_look_points.h"

#include <string>

#include "platform/engine/debug.h"
#include "platform/engine/transform.h"
#include "src/data/game_titles.h"
#include "src/data/profile_info.h"
#include "src/hangar/vehicle_shop.h"

namespace {

// The look point under the placeholder's model (its first child), or null.
engine::Transform* LookPointUnder(HangarVehicle* placeholder, const std::string& path) {
    // GetChild(0) needs a child, so a placeholder without a model counts as having no look point.
    if (placeholder == nullptr || placeholder->transform()->childCount() == 0) return nullptr;
    return placeholder->transform()->GetChild(0)->Find(path);
}

}  // namespace

CamLookTransform FindCamLookTransform(ModuleType type) {
    const std::string path = "CamLookPoints/" + std::string(EnumNames::Name(type));
    CamLookTransform found;
    found.LookTransform = LookPointUnder(VehicleShop::HangarVehicleInView(), path);
    // This also runs when the viewed model merely lacks the point, so the result may belong to
    // another vehicle.
    if (!found.LookTransform) found.LookTransform = LookPointUnder(ProfileInfo::InstalledHangarVehicle(), path);
    if (found.LookTransform) {
        found.Pivot = found.LookTransform->Find("pivot");
    } else if (!GameTitles::IsGame(Game::Zundrak)) {
        engine::Debug::LogError("lookTransform == null");
    }
    return found;
}
