// The hangar's shops as a test builds them: the shop, module page and action panel templates of the title under
// a pager whose shop pages show them, and a hangar controller whose start-up fills the shops.
// Needs the server data marked received and the catalogue loaded first. Test thread only.
#pragma once

#include <string>

#include "platform/engine/runtime.h"
#include "src/gui/pages/gui_pager.h"
#include "src/hangar/action_box_module.h"
#include "src/hangar/decal_shop.h"
#include "src/hangar/hangar_controller.h"
#include "src/hangar/module_shop.h"
#include "src/hangar/pattern_shop.h"
#include "src/hangar/vehicle_shop.h"

namespace kr_test {

struct ShopsRig {
    // Builds everything and runs the hangar's start-up.
    explicit ShopsRig(engine::Runtime& runtime);

    // Opens a pager page and runs a frame for it.
    void Open(const std::string& page);
    // Presses the button of the box the panel shows.
    void Press();

    engine::Runtime& runtime;
    GUIPager* pager = nullptr;
    HangarController* hangar = nullptr;
    VehicleShop* vehicles = nullptr;
    PatternShop* patterns = nullptr;
    DecalShop* decals = nullptr;
    ActionBoxModule* panel = nullptr;
    ModuleShop* modules = nullptr;
};

}  // namespace kr_test
